/*
 * Gathers an object's renderers and writes shader values into each one's own material. Tint, frost
 * and highlight use separate properties, so frost and highlight can be combined, while a new camp
 * tint resets both.
 */
#include "Scripts/SmallGame/Display/View/UnitLook.h"

#include <iterator>

#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/render/components/MeshRenderer.h"

using namespace platform;

namespace SmallGame::UnitLook {

Renderers RenderersOf(const Ref<SceneObject>& object) {
    // An empty list makes the setters below do nothing.
    if (!object) return {};
    const auto meshes = object->GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    const auto skins = object->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
    Renderers renderers(meshes.begin(), meshes.end());
    renderers.insert(renderers.end(), skins.begin(), skins.end());
    return renderers;
}

void SetCampTint(const Renderers& renderers, std::span<const Tint> tints, int camp) {
    // Camps count from 1 and the table from 0. With five tints, camp 1 takes entry 0 and camp 5
    // entry 4, while 0 and 6 fall back to the default.
    const Tint tint = camp >= 1 && camp <= std::ssize(tints) ? tints[camp - 1] : Tint{};
    for (const auto& renderer : renderers) {
        Material& material = renderer->OwnMaterial();
        material.SetFloat("_Hue", tint.Hue);
        material.SetFloat("_Saturation", tint.Saturation);
        material.SetFloat("_Luminance", tint.Luminance);
    }
    SetFrozen(renderers, false);
    SetHighlight(renderers, Color{});
}

void SetFrozen(const Renderers& renderers, bool isFrozen) {
    for (const auto& renderer : renderers)
        renderer->OwnMaterial().SetFloat("_MaskInstensity", isFrozen ? 0.5f : 0);
}

void SetHighlight(const Renderers& renderers, Color color) {
    for (const auto& renderer : renderers) renderer->OwnMaterial().SetColor("_MainCol", color);
}

}  // namespace SmallGame::UnitLook
