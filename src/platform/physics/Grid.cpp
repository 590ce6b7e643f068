#include "platform/physics/Grid.h"

namespace platform {

namespace {
// In cells. Rounding must not put the corner of a cell into its neighbour.
constexpr float kCornerTolerance = 1e-4f;
}  // namespace

void Grid::Describe(TypeBuilder<Grid>& type) {
    type.Field("CellSize", &Grid::CellSize).Field("Swizzle", &Grid::Swizzle);
}

Vec3 Grid::CellToWorld(Vec3Int cell) const {
    return Object().ToWorld(Swizzled(Vec3(cell) * CellSize));
}

Vec3Int Grid::WorldToCell(Vec3 point) const {
    return Vec3Int(glm::floor(Swizzled(Object().ToLocal(point)) / CellSize + kCornerTolerance));
}

Vec3 Grid::Swizzled(Vec3 vector) const {
    return Swizzle == CellSwizzle::XZY ? Vec3(vector.x, vector.z, vector.y) : vector;
}

}  // namespace platform
