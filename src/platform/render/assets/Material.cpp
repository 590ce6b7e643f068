/*
 * Gives access to a material's fields by the property names that code and files use. Describe ties
 * each name to a member, and the getters and setters find the member through that same
 * description, so a property added there is at once open to both.
 */
#include "platform/render/assets/Material.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/types/TypeOf.h"
#include "platform/render/assets/Sprite.h"

namespace platform {
namespace {

// Returns a writable reference even for a const material, so that getters and setters can share
// one lookup; the getters only read through it. The type must be compared before the cast, because
// the address carries no type: asking for "_MainCol" as a float throws instead of reading part of
// a colour.
template <class Value>
Value& Property(const Material& material, std::string_view name) {
    const FieldInfo* field = TypeOf<Material>().FindField(name);
    if (!field || field->Type() != TypeOf<Value>()) {
        throw std::invalid_argument(fmt::format("a material has no such property: {}", name));
    }
    return *static_cast<Value*>(field->Address(const_cast<Material*>(&material)));
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("_Hue", &Material::Hue)
        .Field("_Saturation", &Material::Saturation)
        .Field("_Luminance", &Material::Luminance)
        .Field("_MaskInstensity", &Material::Frost)
        .Field("_MainCol", &Material::MainColor)
        .Field("MainColorShare", &Material::MainColorShare)
        .Field("MainTexture", &Material::MainTexture)
        .Field("TextureTiling", &Material::TextureTiling);
}

std::shared_ptr<Material> Material::FromShader(std::string_view shader) {
    auto material = std::make_shared<Material>();
    material->SetName(std::string(shader));
    if (shader == "Sprites/Grey") {
        material->Saturation = 0;
    } else if (shader != "Sprites/Default") {
        throw std::invalid_argument(fmt::format("no such shader: {}", shader));
    }
    return material;
}

std::shared_ptr<Material> Material::Copy() const {
    // The texture is shared, not duplicated: both materials point at the same sprite.
    return std::make_shared<Material>(*this);
}

float Material::GetFloat(std::string_view name) const {
    return Property<float>(*this, name);
}

void Material::SetFloat(std::string_view name, float value) {
    Property<float>(*this, name) = value;
}

Color Material::GetColor(std::string_view name) const {
    return Property<Color>(*this, name);
}

void Material::SetColor(std::string_view name, Color value) {
    Property<Color>(*this, name) = value;
}

}  // namespace platform
