/*
 * Parks scene objects in one stack for each kind and hands out the latest first. The first Get or
 * Release of a kind enters its stack.
 */
#include "FrameWork/Runtime/Pool.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

using namespace platform;

namespace {

constexpr std::size_t kInitialCapacity = 10;

}  // namespace

Ref<SceneObject> Pool::Get(int type) {
    Stack& parked = StackOf(type);
    // The result is an empty reference here, so the caller must check it and make the object
    // itself.
    if (parked.empty()) return CreatePoolItem();
    Ref<SceneObject> object = parked.back();
    parked.pop_back();
    return object;
}

void Pool::Release(int type, SceneObject& go) {
    Stack& parked = StackOf(type);
    // Checked before OnRelease, so that a refused object is left as it was. Only the stack of this
    // kind is searched.
    if (std::ranges::find(parked, &go, &Ref<SceneObject>::Get) != parked.end()) {
        throw std::logic_error("The object is in the pool already: " + go.Name());
    }
    OnRelease(go);
    if (parked.size() < kMaxParked) parked.emplace_back(go);
}

std::shared_ptr<Pool::Stack> Pool::CreatePool(int type) const {
    if (const auto entry = PoolDict.find(type); entry != PoolDict.end()) return entry->second;
    auto stack = std::make_shared<Stack>();
    stack->reserve(kInitialCapacity);
    return stack;
}

void Pool::OnRelease(SceneObject& obj) {
    obj.SetActive(false);
    obj.SetParent(Object());
}

Pool::Stack& Pool::StackOf(int type) {
    // The right side is evaluated first, so CreatePool looks before the index enters the kind. In
    // the other order it would find the null stack just entered and return that.
    return *(PoolDict[type] = CreatePool(type));
}

}  // namespace Game
