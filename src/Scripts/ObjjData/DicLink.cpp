/*
 * Keeps a doubly linked list for order and a map for lookup by address; the map holds the nodes,
 * the links are raw pointers.
 */
#include "Scripts/ObjjData/DicLink.h"

#include <utility>

namespace ObjE {

void DicLink::Add(std::shared_ptr<void> item) {
    if (!item || m_dic.contains(item.get())) return;
    auto node = std::make_shared<Node>();
    node->Item = std::move(item);
    node->Previous = m_last;
    m_dic.emplace(node->Item.get(), node);
    (m_last ? m_last->Next : m_first) = node.get();
    m_last = node.get();
}

void DicLink::Remove(const void* item) {
    // The entry outlives the unlinking: the item's destructor must find the list whole.
    const auto entry = m_dic.extract(item);
    if (!entry) return;
    Node& node = *entry.mapped();
    (node.Previous ? node.Previous->Next : m_first) = node.Next;
    (node.Next ? node.Next->Previous : m_last) = node.Previous;
    // A cursor still holding this node finds no successor and ends its walk, instead of following
    // a stale pointer.
    node.Previous = node.Next = nullptr;
}

void DicLink::Clear() {
    while (m_first) Remove(m_first->Item.get());
}

}  // namespace ObjE
