#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/ModelPiece.h"

namespace platform {

// The piece's primitive at its size, standing on the origin. Throws when the piece describes no shape.
Mesh BuildPrimitive(const ModelPiece& piece);

}  // namespace platform
