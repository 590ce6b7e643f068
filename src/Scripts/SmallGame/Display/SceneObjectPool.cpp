/*
 * Lends scene objects out by resource path and takes them back for reuse. An object's name is its
 * key on return, so it must not be renamed while lent out. Init must run before the other calls.
 */
#include "Scripts/SmallGame/Display/SceneObjectPool.h"

#include <utility>

using namespace platform;

namespace SmallGame {

void SceneObjectPool::Init(Object parent, CreateHandler handler) {
    m_parent = std::move(parent);
    m_createHandler = std::move(handler);
    m_container = SceneObject::Create("Pool", m_parent);
    m_container->SetActive(false);
}

SceneObjectPool::Object SceneObjectPool::Pop(const std::string& path, const Object& parent) {
    // This lookup also adds the path to the pool, even when nothing is parked; Push ignores names
    // that were not added.
    std::vector<Object>& parked = m_pool[path];
    if (parked.empty()) {
        Object made = m_createHandler(path, parent);
        made->SetName(path);
        return made;
    }
    Object reused = std::move(parked.back());
    parked.pop_back();
    reused->SetParent(parent, Keep::LocalPose);
    return reused;
}

void SceneObjectPool::Push(const Object& go) {
    if (!go || go->Parent() == m_container) return;
    const auto parked = m_pool.find(go->Name());
    if (parked == m_pool.end()) return;
    parked->second.push_back(go);
    go->SetParent(m_container, Keep::LocalPose);
}

void SceneObjectPool::Clear() {
    // This forgets the paths too, so Push refuses objects still lent out until their path is
    // popped again.
    m_pool.clear();
    m_container->Destroy();
    Init(m_parent, m_createHandler);
}

}  // namespace SmallGame
