#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Renderer;
class SceneObject;
}  // namespace platform

// How towers and soldiers are tinted, frozen and highlighted. A material that other renderers share is never
// changed: the renderer gets a copy.
namespace SmallGame::UnitLook {

using Renderers = std::vector<platform::Ref<platform::Renderer>>;

// Turns a material's own colours into a camp's. The default is grey.
struct Tint {
    float Hue = 0;
    float Saturation = 0;
    float Luminance = 0;
};

// The mesh renderers, then the skinned ones, on the object and below it, hidden ones included.
Renderers RenderersOf(const platform::Ref<platform::SceneObject>& object);

// Takes the tint of camp 1 and up from `tints`, and grey for any other camp. Also ends frost and highlight.
void SetCampTint(const Renderers& renderers, std::span<const Tint> tints, int camp);
void SetFrozen(const Renderers& renderers, bool isFrozen);
// White for none.
void SetHighlight(const Renderers& renderers, platform::Color color);

}  // namespace SmallGame::UnitLook
