#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "FrameWork/Runtime/Reddot/RangeString.h"
#include "platform/core/Event.h"

namespace Game {

// One counter of the red-dot tree. A leaf is set by the game's rules; an inner node is the sum of its
// children once it has been recomputed. Misuse throws `std::logic_error`.
class TreeNode : public std::enable_shared_from_this<TreeNode> {
public:
    using Listener = platform::Delegate<int>;

    explicit TreeNode(std::string name, const std::shared_ptr<TreeNode>& parent = nullptr);

    const std::string& Name() const { return m_name; }
    const std::string& FullPath() const { return m_FullPath; }
    const std::string& ToString() const { return m_FullPath; }
    int Value() const { return m_value; }
    std::shared_ptr<TreeNode> Parent() const { return m_parent.lock(); }
    std::vector<std::shared_ptr<TreeNode>> Children() const;
    // All descendants, not only the direct children.
    int ChildrenCount() const;

    void AddListener(Listener callback) { m_ChangeCallback.Add(std::move(callback)); }
    void RemoveListener(const Listener& callback) { m_ChangeCallback.Remove(callback); }
    void RemoveAllListener() { m_ChangeCallback.Clear(); }

    // Sets a leaf.
    void ChangeValue(int newValue);
    // Recomputes the value from the children.
    void ChangeValue();

    std::shared_ptr<TreeNode> GetOrAddChild(const RangeString& key);
    std::shared_ptr<TreeNode> GetChild(const RangeString& key) const;
    std::shared_ptr<TreeNode> AddChild(const RangeString& key);
    bool RemoveChild(const RangeString& key);
    void RemoveAllChild();

private:
    void InternalChangeValue(int newValue);
    void OnChildrenRemoved();

    std::string m_name;
    std::string m_FullPath;
    int m_value = 0;
    std::weak_ptr<TreeNode> m_parent;
    tsl::ordered_map<RangeString, std::shared_ptr<TreeNode>, RangeString::Hash> m_Children;
    platform::Event<int> m_ChangeCallback;
};

}  // namespace Game
