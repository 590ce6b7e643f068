#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <gtest/gtest.h>

#include "platform/desktop/gl/GlLayers.h"
#include "platform/render/DrawList.h"
#include "platform/render/assets/Mesh.h"

namespace platform {
namespace {

constexpr int kTile = TileMask::kTile;

MeshInstance PlacedAt(Vec2 at) {
    return {{Vec4(1, 0, 0, at.x), Vec4(0, 1, 0, at.y), Vec4(0, 0, 1, 0)}, Vec4(0), {}};
}

MeshBounds BoundsOf(const Mesh& mesh) {
    MeshBounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const MeshVertex& vertex : mesh.Vertices()) {
        bounds.Min = glm::min(bounds.Min, vertex.Position);
        bounds.Max = glm::max(bounds.Max, vertex.Position);
    }
    return bounds;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.width > 0 && both.height > 0;
}

// The parts of a changed picture are drawn one after another over the last picture, so they must hold every
// changed square and must not overlap, or what is blended there would be blended twice.
TEST(TileMaskBounds, HoldEveryMarkedSquareAndDoNotOverlap) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const int width = 100 + static_cast<int>(random() % 500);
        const int height = 100 + static_cast<int>(random() % 900);
        TileMask mask(width, height);
        std::vector<Vec2> marked;
        const int squares = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < squares; ++i) {
            // Inside the picture, also where its last squares are cut short.
            const Vec2 at(std::min((random() % width) / kTile * kTile + 1.0f, width - 3.0f),
                          std::min((random() % height) / kTile * kTile + 1.0f, height - 3.0f));
            mask.Mark(at, at + 2.0f);
            marked.push_back(at);
        }
        const std::size_t most = 1 + random() % 5;
        const std::vector<Rect> bounds = mask.Bounds(most);
        SCOPED_TRACE(fmt::format("round {}: {} squares in {} parts at most", round, squares, most));

        EXPECT_LE(bounds.size(), most);
        for (const Vec2& square : marked) {
            EXPECT_TRUE(std::ranges::any_of(bounds, [&](const Rect& part) { return part.Contains(square); }));
        }
        for (std::size_t a = 0; a < bounds.size(); ++a) {
            for (std::size_t b = a + 1; b < bounds.size(); ++b) EXPECT_FALSE(Overlap(bounds[a], bounds[b]));
        }
    }
}

TEST(TileMaskBounds, KeepApartWhatLiesApartAndGiveNothingForNothing) {
    TileMask mask(320, 640);
    EXPECT_TRUE(mask.Bounds(4).empty());

    // Two squares, one in a corner and one near the opposite corner.
    const Vec2 far(320 - kTile + 2, 640 - 2 * kTile + 2);
    mask.Mark({0, 0}, {10, 10});
    mask.Mark(far, far + 8.0f);
    const std::vector<Rect> apart = mask.Bounds(4);
    ASSERT_EQ(apart.size(), 2u);
    EXPECT_EQ(apart[0].width * apart[0].height + apart[1].width * apart[1].height, 2.0f * kTile * kTile);

    // In one part, the two squares take what lies between them.
    EXPECT_EQ(mask.Bounds(1), std::vector{Rect::FromCorners({0, 0}, {320, 640 - kTile})});
}

// A road is a long thin quad across the map: what is drawn again around it must follow it, not its box.
TEST(TileMaskTriangles, AThinQuadAcrossThePictureMarksTheSquaresItTouchesAndFewOthers) {
    const Vec2 size(540, 960);
    const Vec2 from(20, 30);
    const Vec2 to(500, 900);
    const Vec2 side = glm::normalize(Vec2(to.y - from.y, from.x - to.x)) * 6.0f;
    TriangleList quad;
    for (const Vec2& corner : {from - side, from + side, to + side, to - side})
        quad.Vertices.emplace_back(Vec3(corner, 0), Vec2(0), Color{1, 1, 1, 1}, nullptr);
    quad.Append(PaintStyle(nullptr, nullptr), kQuadIndices);

    TileMask onScreen(540, 960);
    onScreen.MarkTriangles(quad, 0, 1);
    TileMask inWorld(540, 960);
    inWorld.MarkTriangles(quad, glm::ortho(0.0f, size.x, 0.0f, size.y));
    for (const TileMask* mask : {&onScreen, &inWorld}) {
        const std::vector<Rect> runs = mask->Runs();
        for (float along = 0; along <= 1; along += 0.01f) {
            for (const float across : {-1.0f, 0.0f, 1.0f}) {
                const Vec2 point = glm::mix(from, to, along) + side * across;
                EXPECT_TRUE(std::ranges::any_of(runs, [&](const Rect& run) { return run.Contains(point); }))
                    << point.x << ", " << point.y;
            }
        }
        const Vec2 box = to - from + 2.0f * glm::abs(side);
        EXPECT_LT(mask->Area(), 0.25 * box.x * box.y);
    }
}

// The turning sails of a mill: two thin crossed bars, their box far larger than they are. A placement over
// many squares is traced triangle by triangle; one over few squares, or of too many triangles to trace,
// marks its box.
TEST(TileMaskPlacements, MarkWhatTheirTrianglesTouchWhereTheirBoxWouldMarkFarMore) {
    const Vec2 size(540, 960);
    const Mat4 camera = glm::ortho(0.0f, size.x, 0.0f, size.y, -10.0f, 10.0f);
    const auto sails = [](float reach, int copies) {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
        for (int copy = 0; copy < copies; ++copy) {
            for (const Vec2& along : {Vec2(1, 1), Vec2(1, -1)}) {
                const Vec2 side = glm::normalize(Vec2(along.y, -along.x)) * 4.0f;
                const auto first = static_cast<std::uint32_t>(vertices.size());
                for (const Vec2& corner : {-along * reach - side, -along * reach + side, along * reach + side,
                                           along * reach - side}) {
                    vertices.push_back({.Position = Vec3(corner, 0)});
                }
                for (const std::uint32_t index : kQuadIndices) indices.push_back(first + index);
            }
        }
        const auto count = static_cast<std::uint32_t>(indices.size());
        return std::make_shared<const Mesh>(std::move(vertices), std::move(indices),
                                            std::vector{SubMesh{0, count, false}});
    };
    const auto marked = [&](const std::shared_ptr<const Mesh>& mesh, Vec2 at) {
        MeshBatch batch{.Shape = mesh};
        batch.Instances.push_back(PlacedAt(at));
        const MeshBounds bounds = BoundsOf(*mesh);
        TileMask mask(540, 960);
        mask.MarkPlacements(batch, bounds, camera);
        return std::pair{mask, bounds};
    };

    const Vec2 centre(270, 480);
    const auto [traced, bounds] = marked(sails(150, 1), centre);
    const std::vector<Rect> runs = traced.Runs();
    for (float along = -1; along <= 1; along += 0.01f) {
        for (const Vec2& bar : {Vec2(1, 1), Vec2(1, -1)}) {
            const Vec2 point = centre + bar * 150.0f * along;
            EXPECT_TRUE(std::ranges::any_of(runs, [&](const Rect& run) { return run.Contains(point); }))
                << point.x << ", " << point.y;
        }
    }
    const Vec2 box = Vec2(bounds.Max - bounds.Min);
    EXPECT_LT(traced.Area(), 0.6 * box.x * box.y);

    // Small, or of too many triangles: the box.
    for (const auto& [mesh, reach] : {std::pair{sails(20, 1), 20.0f}, std::pair{sails(150, 300), 150.0f}}) {
        const TileMask whole = marked(mesh, centre).first;
        TileMask expected(540, 960);
        expected.Mark(centre - reach - 6.0f, centre + reach + 6.0f);
        EXPECT_EQ(whole.Runs(), expected.Runs()) << reach;
    }
}

// Kept blended things are drawn again over what moves, and only what of them can show there is worth it.
TEST(TileMaskPlacements, ShowOnlyThePlacementsAndTrianglesThatReachTheMarkedSquares) {
    const Mat4 camera = glm::ortho(0.0f, 540.0f, 0.0f, 960.0f, -10.0f, 10.0f);
    // Little squares of 8 pixels, one every 40 pixels along a row.
    const auto squares = [](int count) {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
        for (int i = 0; i < count; ++i) {
            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 8), Vec2(8, 8), Vec2(8, 0)})
                vertices.push_back({.Position = Vec3(corner + Vec2(40.0f * i, 0), 0)});
            for (const std::uint32_t index : kQuadIndices) indices.push_back(first + index);
        }
        const auto count3 = static_cast<std::uint32_t>(indices.size());
        return std::make_shared<const Mesh>(std::move(vertices), std::move(indices),
                                            std::vector{SubMesh{0, count3, true}});
    };
    TileMask where(540, 960);
    where.Mark({300, 500}, {301, 501});  // the square from 288, 480 to 320, 512

    // Three placements of one little square: only the one by the marked square shows, whole.
    MeshBatch few{.Shape = squares(1)};
    few.Instances = {PlacedAt({20, 20}), PlacedAt({295, 490}), PlacedAt({400, 800})};
    const TileMask::Shown fewShown = where.ShownOf(few, BoundsOf(*few.Shape), camera);
    EXPECT_EQ(fewShown.Placements, std::vector{few.Instances[1]});
    EXPECT_TRUE(fewShown.Corners.empty());

    // One placement of many: only the triangles of the square that reaches the marked one.
    MeshBatch many{.Shape = squares(40)};
    many.Instances = {PlacedAt({5, 495})};  // square 7 lies from 285 to 293
    const TileMask::Shown manyShown = where.ShownOf(many, BoundsOf(*many.Shape), camera);
    EXPECT_EQ(manyShown.Placements, many.Instances);
    const std::vector<std::uint32_t>& all = many.Shape->Indices();
    EXPECT_EQ(manyShown.Corners, std::vector(all.begin() + 7 * 6, all.begin() + 8 * 6));

    // Nowhere near: nothing.
    many.Instances = {PlacedAt({5, 100})};
    EXPECT_TRUE(where.ShownOf(many, BoundsOf(*many.Shape), camera).Placements.empty());
}

}  // namespace
}  // namespace platform
