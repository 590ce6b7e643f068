/*
 * Works out the transforms of a piece's copies. Copies begins with a single matrix and multiplies
 * the list by the row, the ring, the mirror and the places in turn, so each step repeats
 * everything gathered before it.
 */
#include "platform/render/assets/ModelPiece.h"

#include <stdexcept>

#include "platform/core/types/TypeOf.h"
#include "platform/render/assets/Mesh.h"

namespace platform {
namespace {

// Bounds the row, the ring and the places each by itself; the list as a whole can be longer.
constexpr int kMostRepeats = 256;

Mat4 Placement(Vec3 position, float yaw, Vec3 scale) {
    return ComposeMatrix(position, FromEuler({0, yaw, 0}), scale);
}

// Every copy so far under each of the further transforms.
void Multiply(std::vector<Mat4>& copies, const std::vector<Mat4>& transforms) {
    // A separate list is needed because each transform reads all the old copies: 3 copies under 4
    // transforms make 12. Multiplying on the left applies the new transform after the earlier
    // ones.
    std::vector<Mat4> all;
    for (const Mat4& transform : transforms) {
        for (const Mat4& copy : copies) all.push_back(transform * copy);
    }
    copies = std::move(all);
}

template <class Make>
std::vector<Mat4> Series(int count, Make make) {
    if (count < 1 || count > kMostRepeats) throw std::invalid_argument("a piece repeats 1 to 256 times");
    std::vector<Mat4> series;
    for (int i = 0; i < count; ++i) series.push_back(make(i));
    return series;
}

}  // namespace

void PiecePlace::Describe(TypeBuilder<PiecePlace>& type) {
    type.Field("X", &PiecePlace::X)
        .Field("Z", &PiecePlace::Z)
        .Field("Scale", &PiecePlace::Scale)
        .Field("Yaw", &PiecePlace::Yaw);
}

void ModelPiece::Describe(TypeBuilder<ModelPiece>& type) {
    type.Field("Shape", &ModelPiece::Shape)
        .Field("Model", &ModelPiece::Model)
        .Field("Size", &ModelPiece::Size)
        .Field("At", &ModelPiece::At)
        .Field("Turn", &ModelPiece::Turn)
        .Field("Taper", &ModelPiece::Taper)
        .Field("Bevel", &ModelPiece::Bevel)
        .Field("Round", &ModelPiece::Round)
        .Field("Hole", &ModelPiece::Hole)
        .Field("Sides", &ModelPiece::Sides)
        .Field("Outline", &ModelPiece::Outline)
        .Field("Faceted", &ModelPiece::Faceted)
        .Field("Open", &ModelPiece::Open)
        .Field("Color", &ModelPiece::Tint)
        .Field("BaseColor", &ModelPiece::BaseTint)
        .Field("Camp", &ModelPiece::Camp)
        .Field("Glow", &ModelPiece::Glow)
        .Field("Count", &ModelPiece::Count)
        .Field("Step", &ModelPiece::Step)
        .Field("Around", &ModelPiece::Around)
        .Field("Mirror", &ModelPiece::Mirror)
        .Field("Places", &ModelPiece::Places);
}

std::vector<Mat4> ModelPiece::Copies() const {
    const Vec3 one(1);
    // A primitive is already built at its size, so scaling it here would count the size twice.
    std::vector<Mat4> copies{ComposeMatrix(At, FromEuler(Turn), Model ? Size : one)};
    Multiply(copies, Series(Count, [&](int i) { return Placement(Step * static_cast<float>(i), 0, one); }));
    // Four around stand at 0, 90, 180 and 270 degrees. Series refuses a count below 1 before this
    // division is reached.
    Multiply(copies, Series(Around, [&](int i) { return Placement({}, 360.0f * i / Around, one); }));
    // The identity keeps the originals beside their images. The negative scale flips the
    // determinant's sign, by which Mesh::Merge knows to reverse the corners.
    if (Mirror) Multiply(copies, {Mat4(1), Placement({}, 0, {-1, 1, 1})});
    // Without places the copies stay where they are; Series would throw on a count of 0.
    if (!Places.empty()) {
        Multiply(copies, Series(static_cast<int>(Places.size()), [&](int i) {
                     return Placement({Places[i].X, 0, Places[i].Z}, Places[i].Yaw, Vec3(Places[i].Scale));
                 }));
    }
    return copies;
}

}  // namespace platform
