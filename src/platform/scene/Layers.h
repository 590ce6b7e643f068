#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Every scene object lies on one of 32 layers. Cameras and physics queries choose layers by a mask.
using LayerMask = std::uint32_t;

namespace Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;
inline constexpr int kEffect = 8;

inline constexpr LayerMask kAll = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < kCount ? LayerMask{1} << layer : 0;
}

constexpr std::optional<int> Find(std::string_view name) {
    if (name == "Default") return kDefault;
    if (name == "UI") return kUi;
    if (name == "Effect") return kEffect;
    return std::nullopt;
}

}  // namespace Layers
}  // namespace platform
