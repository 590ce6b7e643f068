#include <random>
#include <vector>

#include <fmt/format.h>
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

}  // namespace
}  // namespace platform
