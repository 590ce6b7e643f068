/*
 * Holds one counter with its children and reports its changes. Both forms of ChangeValue end in
 * InternalChangeValue, which stores the value, tells the node's own listeners, then the manager's,
 * and last marks the parent dirty; the parent's value follows in a later Update of the manager.
 * Nodes must be owned by a shared_ptr, because they pass themselves on with shared_from_this. The
 * link to the parent is weak, so that parent and child do not keep each other alive.
 */
#include "FrameWork/Runtime/Reddot/TreeNode.h"

#include <stdexcept>
#include <utility>

#include "FrameWork/Runtime/Reddot/ReddotMananger.h"

namespace Game {

// The root's name is left out of full paths: its child "Mail" is just "Mail", and the child of
// that is "Mail/System". The path is built from m_name, which must therefore stay declared before
// it.
TreeNode::TreeNode(std::string name, const std::shared_ptr<TreeNode>& parent)
    : m_name(std::move(name)),
      m_FullPath(parent && parent->Parent() ? parent->FullPath() + ReddotMananger::SplitChar + m_name
                                            : m_name),
      m_parent(parent) {}

std::vector<std::shared_ptr<TreeNode>> TreeNode::Children() const {
    std::vector<std::shared_ptr<TreeNode>> children;
    for (const auto& [key, child] : m_Children) children.push_back(child);
    return children;
}

int TreeNode::ChildrenCount() const {
    int count = 0;
    for (const auto& [key, child] : m_Children) count += 1 + child->ChildrenCount();
    return count;
}

void TreeNode::ChangeValue(int newValue) {
    // A value set on an inner node would be lost at the next recomputation from its children.
    if (!m_Children.empty()) throw std::logic_error("不允许直接改变非叶子节点的值：" + m_FullPath);
    InternalChangeValue(newValue);
}

void TreeNode::ChangeValue() {
    // Without children the sum is 0, so a node that has lost its last child falls back to zero.
    int sum = 0;
    for (const auto& [key, child] : m_Children) sum += child->Value();
    InternalChangeValue(sum);
}

std::shared_ptr<TreeNode> TreeNode::GetOrAddChild(const RangeString& key) {
    const auto child = GetChild(key);
    return child ? child : AddChild(key);
}

std::shared_ptr<TreeNode> TreeNode::GetChild(const RangeString& key) const {
    const auto entry = m_Children.find(key);
    return entry == m_Children.end() ? nullptr : entry->second;
}

std::shared_ptr<TreeNode> TreeNode::AddChild(const RangeString& key) {
    if (m_Children.contains(key)) throw std::logic_error("子节点添加失败，不允许重复添加：" + m_FullPath);
    auto child = std::make_shared<TreeNode>(key.ToString(), shared_from_this());
    m_Children.emplace(key, child);
    // Raised after the child is entered, so that whoever is told already finds it in the tree.
    ReddotMananger::Instance().NodeNumChangeCallback();
    return child;
}

bool TreeNode::RemoveChild(const RangeString& key) {
    if (m_Children.erase(key) == 0) return false;
    OnChildrenRemoved();
    return true;
}

void TreeNode::RemoveAllChild() {
    if (m_Children.empty()) return;
    m_Children.clear();
    OnChildrenRemoved();
}

void TreeNode::InternalChangeValue(int newValue) {
    // An unchanged value also stops the climb: if two children go from 2 and 3 to 3 and 2, the
    // parent stays at 5 and nobody above is told.
    if (m_value == newValue) return;
    m_value = newValue;
    // A listener may take this node out of the tree.
    const auto self = shared_from_this();
    m_ChangeCallback.Raise(newValue);
    ReddotMananger& manager = ReddotMananger::Instance();
    manager.NodeValueChangeCallback(*self, newValue);
    // Parent() is null for the root and for a node whose parent is gone; the manager ignores that.
    manager.MarkDirtyNode(Parent());
}

void TreeNode::OnChildrenRemoved() {
    ReddotMananger& manager = ReddotMananger::Instance();
    // The value is not recomputed at once but in the next Update, so several removals cost one
    // sum.
    manager.MarkDirtyNode(shared_from_this());
    manager.NodeNumChangeCallback();
}

}  // namespace Game
