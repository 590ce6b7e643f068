#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace SmallGame {

// Where a battle gets its objects from, and leaves those it is done with.
class ISceneObjectPool {
public:
    using Object = platform::Ref<platform::SceneObject>;
    using CreateHandler = std::function<Object(const std::string& path, const Object& parent)>;

    virtual ~ISceneObjectPool() = default;

    // `handler` makes an object when none is parked for its path.
    virtual void Init(Object parent, CreateHandler handler) = 0;
    virtual Object Pop(const std::string& path, const Object& parent) = 0;
    // Ignores an object that is parked already or whose name is no path of this pool.
    virtual void Push(const Object& go) = 0;
    // Destroys the parked objects.
    virtual void Clear() = 0;
};

// Keeps the objects of a battle for reuse, by the resource path they were made from, which is also their
// name. A parked object is hidden by its inactive holder and otherwise stays as it was handed in.
class SceneObjectPool final : public ISceneObjectPool {
public:
    void Init(Object parent, CreateHandler handler) override;
    Object Pop(const std::string& path, const Object& parent) override;
    void Push(const Object& go) override;
    void Clear() override;

private:
    Object m_container;
    std::unordered_map<std::string, std::vector<Object>> m_pool;
    Object m_parent;
    CreateHandler m_createHandler;
};

}  // namespace SmallGame
