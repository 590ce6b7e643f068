#pragma once

#include <memory>

#include "platform/render/components/Renderer.h"

namespace platform {

class Mesh;

// Shows a lit mesh where its object stands. All renderers of one mesh are drawn together.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    std::shared_ptr<Mesh> SharedMesh;

    void Draw(PassBuilder& pass) override;
};

}  // namespace platform
