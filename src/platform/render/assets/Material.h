#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/types/Asset.h"

namespace platform {

class Sprite;
template <class T>
class TypeBuilder;

// How a surface is coloured. Materials are cheap to copy, and meshes whose materials differ only in their
// tint are still drawn together. The properties, by the names that code and files use:
//
//   "_Hue"             turns the hue of camp-coloured pieces, 1 being a full turn
//   "_Saturation"      scales their saturation: 0 is grey, 1 leaves it
//   "_Luminance"       brightens them by this share, or darkens them when negative
//   "_MaskInstensity"  frosts the whole surface over, fully at 0.5
//   "_MainCol"         multiplies the whole surface
//
// The hue turns on a wheel that gives the blues more room than HSV does: red at 0, gold at 0.08, green at
// 0.25, sky blue at 0.65 and purple at 0.85. What turns green is also dimmed a little.
//
// Sprites and UI graphics take "_Saturation" and "_MainCol", for their whole picture.
class Material : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    // A new material from a preset: "Sprites/Default" changes nothing and "Sprites/Grey" drains the colour.
    // Throws on any other name.
    static std::shared_ptr<Material> FromShader(std::string_view shader);

    std::shared_ptr<Material> Copy() const;

    // These throw on a name that is not a property of that kind.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);

    float Hue = 0;
    float Saturation = 1;
    float Luminance = 0;
    float Frost = 0;
    Color MainColor{1, 1, 1, 1};
    // How strongly the main colour acts on a mesh. Below 1, even a pure colour leaves its details to be seen.
    float MainColorShare = 1;
    // Repeated over a mesh, `TextureTiling` times along each texture axis.
    std::shared_ptr<Sprite> MainTexture;
    Vec2 TextureTiling{1, 1};
};

}  // namespace platform
