#pragma once

#include "platform/render/assets/Mesh.h"
#include "platform/render/assets/ModelPiece.h"

namespace platform {

// The piece's primitive at its size, standing on the origin. Throws when the piece describes no shape.
Mesh BuildPrimitive(const ModelPiece& piece);

}  // namespace platform
