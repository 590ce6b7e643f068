#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "FrameWork/Runtime/SceneSingleton.h"

namespace Game {

// Keeps scene objects that were given back, by kind, switched off under its own object. It makes and
// destroys none.
class Pool : public SceneSingleton<Pool> {
public:
    static constexpr std::size_t kMaxParked = 10000;

    // The parked objects of one kind, the latest last.
    using Stack = std::vector<platform::Ref<platform::SceneObject>>;

    // The object parked last, as it lies: switching it on and placing it is up to the caller. Empty when
    // there is none.
    platform::Ref<platform::SceneObject> Get(int type);
    // Throws `std::logic_error` for an object that is parked already.
    void Release(int type, platform::SceneObject& go);
    // Forgets every kind; the objects stay where they are.
    void Init() { PoolDict.clear(); }

    // The kind's stack, or a new one that is not entered yet.
    std::shared_ptr<Stack> CreatePool(int type) const;
    static platform::Ref<platform::SceneObject> CreatePoolItem() { return {}; }
    void OnRelease(platform::SceneObject& obj);

private:
    Stack& StackOf(int type);

    std::map<int, std::shared_ptr<Stack>> PoolDict;
};

}  // namespace Game
