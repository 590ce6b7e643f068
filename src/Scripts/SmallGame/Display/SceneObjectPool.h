#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace SmallGame {

// Keeps the objects of a battle for reuse, by the resource path they were made from, which is also their
// name. A parked object is hidden by its inactive holder and otherwise stays as it was handed in.
class SceneObjectPool {
public:
    using Object = platform::Ref<platform::SceneObject>;
    using CreateHandler = std::function<Object(const std::string& path, const Object& parent)>;

    void Init(Object parent, CreateHandler handler);
    Object Pop(const std::string& path, const Object& parent);
    // Ignores an object that is parked already or whose name is no path of this pool.
    void Push(const Object& go);
    // Destroys the parked objects.
    void Clear();

private:
    Object m_container;
    std::unordered_map<std::string, std::vector<Object>> m_pool;
    Object m_parent;
    CreateHandler m_createHandler;
};

}  // namespace SmallGame
