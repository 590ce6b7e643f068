#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Batch2D;
class Material;
struct UiState;

// A component that paints its object's rectangle on the canvas, over its parent and its earlier siblings.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    // "Color" in a template.
    Color Tint;
    // "Material" in a template; null for the plain look.
    std::shared_ptr<Material> CustomMaterial;
    // Keeps the pointer from whatever lies beneath, even when fully transparent. Widgets do so by themselves.
    bool BlocksPointer = false;

    virtual void Draw(Batch2D& batch, const UiState& state) = 0;
};

}  // namespace platform
