#pragma once

#include <memory>
#include <vector>

#include "platform/render/assets/Material.h"
#include "platform/scene/Component.h"

namespace platform {

class PassBuilder;

// A component that shows something to the cameras that see its object's layer, while it is enabled.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    // The first material as it is, which other renderers may be using too. Null draws like a new material.
    std::shared_ptr<Material> SharedMaterial() const;
    // The first material, safe to change: it is copied first if anybody else holds it.
    Material& OwnMaterial();
    // Makes this the only material, without copying it.
    void SetMaterial(std::shared_ptr<Material> material);

    // One for each sub-mesh; the last one also serves any further sub-meshes.
    const std::vector<std::shared_ptr<Material>>& Materials() const { return m_materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
        m_materials = std::move(materials);
    }

    // Adds what it shows to one camera's pass.
    virtual void Draw(PassBuilder& pass) = 0;

    // Set on what neither moves nor changes, such as the ground, so that a back end can draw it once and
    // keep the picture. Nothing goes wrong when such a thing does change: it only costs that picture.
    // It is drawn under everything that is not static.
    bool Static = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    const Material* MaterialAt(std::size_t index) const;

private:
    std::vector<std::shared_ptr<Material>> m_materials;
};

}  // namespace platform
