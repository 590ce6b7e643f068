#include <random>
#include <vector>

#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <gtest/gtest.h>

#include "platform/desktop/gl/GlLayers.h"

namespace platform {
namespace {

constexpr int kTile = TileMask::kTile;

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
            const Vec2 at((random() % width) / kTile * kTile + 1.0f,
                          (random() % height) / kTile * kTile + 1.0f);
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

    mask.Mark({0, 0}, {10, 10});
    mask.Mark({300, 580}, {310, 590});
    const std::vector<Rect> apart = mask.Bounds(4);
    ASSERT_EQ(apart.size(), 2u);
    EXPECT_EQ(apart[0].width * apart[0].height + apart[1].width * apart[1].height, 2.0f * kTile * kTile);

    // In one part, the two squares take what lies between them.
    EXPECT_EQ(mask.Bounds(1), std::vector{Rect::FromCorners({0, 0}, {320, 608})});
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

}  // namespace
}  // namespace platform
