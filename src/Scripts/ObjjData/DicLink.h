#pragma once

#include <memory>
#include <unordered_map>

namespace ObjE {

// An ordered, duplicate-free list of objects, compared by identity, with constant-time append and
// removal. Nodes are shared, so that a cursor may outstay the removal of the node it stands on; a
// removed node has no neighbours.
class DicLink {
public:
    struct Node : std::enable_shared_from_this<Node> {
        std::shared_ptr<void> Item;
        Node* Previous = nullptr;
        Node* Next = nullptr;
    };

    DicLink() = default;
    DicLink(const DicLink&) = delete;
    DicLink& operator=(const DicLink&) = delete;

    int Count() const { return static_cast<int>(m_dic.size()); }
    Node* First() const { return m_first; }

    // Null and duplicate items are ignored.
    void Add(std::shared_ptr<void> item);
    void Remove(const void* item);
    void Clear();

private:
    std::unordered_map<const void*, std::shared_ptr<Node>> m_dic;
    Node* m_first = nullptr;
    Node* m_last = nullptr;
};

}  // namespace ObjE
