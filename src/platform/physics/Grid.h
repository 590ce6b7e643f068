#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

// The world axes that a cell's x, y and z run along.
enum class CellSwizzle { XYZ, XZY };

// Divides its object's own space into cells, with a corner of cell (0, 0, 0) at the origin.
class Grid : public Component {
public:
    static void Describe(TypeBuilder<Grid>& type);

    Vec3 CellSize{1};
    CellSwizzle Swizzle = CellSwizzle::XYZ;

    // The cell's lowest corner.
    Vec3 CellToWorld(Vec3Int cell) const;
    Vec3Int WorldToCell(Vec3 point) const;

private:
    Vec3 Swizzled(Vec3 vector) const;
};

}  // namespace platform
