#pragma once

#include <string_view>

#include "FrameWork/Runtime/UI/FUniversalPanel.h"
#include "platform/scene/SceneObject.h"

// Lookups in the named-child index that an object carries. They throw for an object without one.
namespace SmallGame {

inline platform::Ref<platform::SceneObject> NamedChild(const platform::SceneObject& owner,
                                                       std::string_view name) {
    return owner.GetComponent<::Game::FUniversalPanel>()->GetFObject(name);
}

template <class T>
platform::Ref<T> NamedChild(const platform::SceneObject& owner, std::string_view name) {
    return owner.GetComponent<::Game::FUniversalPanel>()->GetFObject<T>(name);
}

}  // namespace SmallGame
