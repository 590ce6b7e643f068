/*
 * Turns paths into nodes and carries changed values up the tree. GetTreeNode walks down from the
 * root and remembers the result by its full path, and the methods that take a path for listeners
 * or values go through it. A changed node has its parent marked dirty, and Update recomputes the
 * marked nodes, which may mark their own parents in turn. After a change of "a/b/c", the first
 * Update brings "a/b" up to date and the second "a".
 */
#include "FrameWork/Runtime/Reddot/ReddotMananger.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/scene/Frame.h"

namespace Game {

ReddotMananger::ReddotMananger() {
    platform::Frame::On(platform::FramePhase::Animation).Add({this, &ReddotMananger::Update});
}

std::shared_ptr<TreeNode> ReddotMananger::GetTreeNode(const std::string& path) {
    if (path.empty()) throw std::invalid_argument("路径不合法，不能为空");
    if (const auto known = m_AllNodes.find(path); known != m_AllNodes.end()) return known->second;

    const int last = static_cast<int>(path.size()) - 1;
    std::shared_ptr<TreeNode> node = m_root;
    int start = 0;
    for (int i = 0; i <= last; ++i) {
        // In UTF-8 the byte of the separator never occurs inside another character, so a scan by
        // bytes cannot cut one in half.
        if (path[i] != SplitChar) continue;
        if (i == last) throw std::invalid_argument("路径不合法，不能以路径分隔符结尾：" + path);
        if (i == start)
            throw std::invalid_argument("路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：" + path);
        // For "Mail/System" the separator is at 4: the range 0 to 3 gives "Mail", start becomes 5,
        // and the range 5 to 10 after the loop gives "System".
        node = node->GetOrAddChild(RangeString(path, start, i - 1));
        start = i + 1;
    }
    node = node->GetOrAddChild(RangeString(path, start, last));
    m_AllNodes[path] = node;
    return node;
}

bool ReddotMananger::RemoveTreeNode(const std::string& path) {
    // The extracted entry keeps the node alive to the end of the method, so the reference to its
    // name stays valid while the parent lets go of it.
    const auto entry = m_AllNodes.extract(path);
    if (!entry) return false;
    const std::string& name = entry.mapped()->Name();
    const auto parent = entry.mapped()->Parent();
    return parent && parent->RemoveChild(RangeString(name, 0, static_cast<int>(name.size()) - 1));
}

void ReddotMananger::RemoveAllTreeNode() {
    m_root->RemoveAllChild();
    m_AllNodes.clear();
}

std::shared_ptr<TreeNode> ReddotMananger::AddListener(const std::string& path, TreeNode::Listener callback) {
    if (!callback) return nullptr;
    auto node = GetTreeNode(path);
    node->AddListener(std::move(callback));
    return node;
}

void ReddotMananger::RemoveListener(const std::string& path, const TreeNode::Listener& callback) {
    // The test comes first, so that an empty callback does not make the nodes of the path.
    if (callback) GetTreeNode(path)->RemoveListener(callback);
}

void ReddotMananger::RemoveAllListener(const std::string& path) {
    GetTreeNode(path)->RemoveAllListener();
}

void ReddotMananger::ChangeValue(const std::string& path, int newValue) {
    GetTreeNode(path)->ChangeValue(newValue);
}

int ReddotMananger::GetValue(const std::string& path) {
    return GetTreeNode(path)->Value();
}

void ReddotMananger::MarkDirtyNode(const std::shared_ptr<TreeNode>& node) {
    // The climb ends here: the root is not entered and is never recomputed.
    if (!node || node->Name() == m_root->Name()) return;
    // One entry is enough for several changed children, since a recomputation sums all of them.
    if (std::ranges::find(m_DirtyNodes, node) == m_DirtyNodes.end()) m_DirtyNodes.push_back(node);
}

void ReddotMananger::Update() {
    m_TempDirtyNodes.clear();
    // Recomputing a node may mark others, and adding those to the vector being walked could
    // reallocate it under the loop.
    m_TempDirtyNodes.swap(m_DirtyNodes);
    for (const auto& node : m_TempDirtyNodes) node->ChangeValue();
}

}  // namespace Game
