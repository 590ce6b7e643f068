#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FrameWork/Runtime/Reddot/TreeNode.h"
#include "FrameWork/Runtime/Singleton.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"

namespace Game {

// The tree of counters behind the red dots, addressed by paths such as "Mail/System". Using a path makes
// its nodes; a malformed one throws `std::invalid_argument`. A change climbs one level of the tree a frame.
class ReddotMananger : public Singleton<ReddotMananger>, public platform::Tracked {
public:
    static constexpr char SplitChar = '/';

    ReddotMananger();

    // Told whenever a node gains or loses children.
    platform::Delegate<> NodeNumChangeCallback;
    platform::Delegate<TreeNode&, int> NodeValueChangeCallback;

    TreeNode& Root() const { return *m_root; }
    std::shared_ptr<TreeNode> GetTreeNode(const std::string& path);
    // Only a path that was asked for as a whole can be removed.
    bool RemoveTreeNode(const std::string& path);
    void RemoveAllTreeNode();

    // The node listened to; null for an empty callback.
    std::shared_ptr<TreeNode> AddListener(const std::string& path, TreeNode::Listener callback);
    void RemoveListener(const std::string& path, const TreeNode::Listener& callback);
    void RemoveAllListener(const std::string& path);

    void ChangeValue(const std::string& path, int newValue);
    int GetValue(const std::string& path);

    void MarkDirtyNode(const std::shared_ptr<TreeNode>& node);
    // Recomputes the dirty nodes once. The manager calls it every frame.
    void Update();

private:
    std::shared_ptr<TreeNode> m_root = std::make_shared<TreeNode>("Root");
    std::unordered_map<std::string, std::shared_ptr<TreeNode>> m_AllNodes;
    std::vector<std::shared_ptr<TreeNode>> m_DirtyNodes;
    // The nodes being recomputed, while those that they dirty wait for the next frame.
    std::vector<std::shared_ptr<TreeNode>> m_TempDirtyNodes;
};

}  // namespace Game
