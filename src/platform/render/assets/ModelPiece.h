#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Mesh;
template <class T>
class TypeBuilder;

enum class Primitive {
    Box,
    Cylinder,  // a cone when it tapers to nothing
    Prism,     // over `Outline`
    Sphere,
    Dome,
    Disc,  // flat; its outer half blends from `Color` into `BaseColor`
};

// Where one copy of a piece stands on the ground; a file writes it as [x, z, scale, yaw].
struct PiecePlace {
    static void Describe(TypeBuilder<PiecePlace>& type);

    float X = 0;
    float Z = 0;
    float Scale = 1;
    float Yaw = 0;
};

// One entry of a model file: a coloured primitive, or another model, and where its copies go.
//
// A primitive stands with the middle of its base on `At` and is turned about that point. It has an underside
// only when it is tilted, since the game is seen from above. The copies are made in the order of the fields:
// a row of `Count`, that row `Around` the vertical axis, all that mirrored, and all that at each place.
struct ModelPiece {
    static void Describe(TypeBuilder<ModelPiece>& type);

    Primitive Shape = Primitive::Box;
    std::shared_ptr<Mesh> Model;  // instead of a primitive; `Size` then scales it
    Vec3 Size{1, 1, 1};
    Vec3 At;
    Vec3 Turn;

    Vec2 Taper{1, 1};  // the top's width and depth as shares of the base's
    float Bevel = 0;   // cut off the top edge
    float Round = 0;   // the radius of a box's upright edges
    Vec2 Hole;         // left out of the top, as shares of its width and depth
    int Sides = 12;
    // [x, z] corners, anticlockwise seen from above, all in sight of the origin; `Size` scales them.
    std::vector<Vec2> Outline;
    bool Faceted = false;  // shades a curved shape face by face
    bool Open = false;     // leaves out both ends

    // A colour with transparency makes the piece translucent.
    Color Tint;  // "Color"
    std::shared_ptr<Color>
        BaseTint;       // "BaseColor": the colour runs from this at the base to the other on top
    bool Camp = false;  // takes the material's hue
    bool Glow = false;  // ignores light and shade

    int Count = 1;
    Vec3 Step;
    int Around = 1;
    bool Mirror = false;  // across x = 0
    std::vector<PiecePlace> Places;

    // The transform of each copy. Throws when there would be none or absurdly many.
    std::vector<Mat4> Copies() const;
};

}  // namespace platform
