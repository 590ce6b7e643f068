/*
 * Holds a renderer's materials and enters it in the runtime's list of running renderers while it
 * is enabled. Materials are shared by pointer until OwnMaterial gives the renderer one of its own.
 */
#include "platform/render/components/Renderer.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/types/TypeOf.h"
#include "platform/scene/RunningList.h"

namespace platform {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("Materials", &Renderer::m_materials).Field("Static", &Renderer::Static);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

Material& Renderer::OwnMaterial() {
    if (m_materials.empty()) m_materials.emplace_back();
    std::shared_ptr<Material>& material = m_materials.front();
    // A count of 1 means that nobody else would see a change; an empty pointer counts 0 and gets a
    // new material.
    if (material.use_count() != 1) material = material ? material->Copy() : std::make_shared<Material>();
    return *material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Dropping the other slots makes this material serve every index through MaterialAt.
    m_materials.resize(1);
    m_materials.front() = std::move(material);
}

void Renderer::OnEnable() {
    Runtime::Slot<RunningList<Renderer>>().Add(*this);
}

void Renderer::OnDisable() {
    Runtime::Slot<RunningList<Renderer>>().Remove(*this);
}

const Material* Renderer::MaterialAt(std::size_t index) const {
    // Indices past the end use the last material: with two, index 5 gets the second.
    return m_materials.empty() ? nullptr : m_materials[std::min(index, m_materials.size() - 1)].get();
}

}  // namespace platform
