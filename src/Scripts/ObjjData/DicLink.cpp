#include "Scripts/ObjjData/DicLink.h"

#include <utility>

namespace ObjE {

void DicLink::Add(std::shared_ptr<void> item) {
    if (!item || m_dic.contains(item.get())) return;
    auto node = std::make_shared<Node>();
    node->item = std::move(item);
    node->previous = m_last;
    m_dic.emplace(node->item.get(), node);
    (m_last ? m_last->next : m_first) = node.get();
    m_last = node.get();
}

void DicLink::Remove(const void* item) {
    // The entry outlives the unlinking: the item's destructor must find the list whole.
    const auto entry = m_dic.extract(item);
    if (!entry) return;
    Node& node = *entry.mapped();
    (node.previous ? node.previous->next : m_first) = node.next;
    (node.next ? node.next->previous : m_last) = node.previous;
    node.previous = node.next = nullptr;
}

void DicLink::Clear() {
    while (m_first) Remove(m_first->item.get());
}

}  // namespace ObjE
