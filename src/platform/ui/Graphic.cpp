/*
 * Ties the names that templates use to the fields that graphics have in common.
 */
#include "platform/ui/Graphic.h"

#include "platform/render/assets/Material.h"

namespace platform {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("Color", &Graphic::Tint)
        .Field("Material", &Graphic::CustomMaterial)
        .Field("BlocksPointer", &Graphic::BlocksPointer);
}

}  // namespace platform
