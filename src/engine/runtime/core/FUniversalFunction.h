#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "engine/runtime/core/ScriptModule.h"
#include "platform/scene/SceneObject.h"

namespace Kesmer {

// Small services that the whole library shares.
class FUniversalFunction {
public:
    // Scrambles the bytes from `offset` on, or unscrambles them. It keeps a save file from being read at a
    // glance and is no protection for a secret.
    static void EncryptBytes(std::span<std::uint8_t> bytes, std::size_t offset);

    // Tags the object's `UnitObject`, if it has one and leak tracking is on.
    static void LeakerObject(const platform::Ref<platform::SceneObject>& go);

    // Whether two sets of flags share one.
    template <class Flags>
    static constexpr bool IsContainSameType(Flags main, Flags use) {
        return (static_cast<int>(main) & static_cast<int>(use)) != 0;
    }

    // Lets a callback that takes any two values stand where a typed one is asked for.
    template <class T1, class T2>
    static std::function<void(T1, T2)> ActionHolder(std::function<void(std::any, std::any)> rFun) {
        return [rFun = std::move(rFun)](T1 first, T2 second) { rFun(std::move(first), std::move(second)); };
    }

    static ScriptModule GetAssembly() { return {}; }
};

}  // namespace Kesmer
