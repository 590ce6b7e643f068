/*
 * Puts the packer behind a 100 by 100 atlas through its paces: how a push cuts the free space, how
 * a box is given back, and how a repack moves the boxes into a map that may have grown. The
 * fixture keeps every granted box in a list and stores the box's place in that list as its value.
 * During a repack the callback uses this value to swap the old box for its successor, so the held
 * boxes can then be compared with the free ones.
 */
#include <any>
#include <cmath>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/runtime/atlas/AtlasContainer.h"
#include "platform/core/Random.h"
#include "support/RuntimeTest.h"

namespace Kesmer {
namespace {

using platform::Rect;
using testing::ElementsAre;
using Box = AtlasContainer::Box;

class Atlas : public support::RuntimeTest {
protected:
    std::vector<Rect> FreeRects() const {
        std::vector<Rect> rects;
        for (const Box& box : atlas.FreeBoxes()) rects.push_back(box->Rect);
        return rects;
    }

    bool Hold(float width, float height) {
        const Box box = atlas.Push(width, height);
        if (!box) return false;
        box->Value = held.size();
        held.push_back(box);
        return true;
    }

    // Each old box comes with its replacement, whose value still has to hold the place in the
    // list. at() or any_cast throws if that value was lost on the way.
    bool Repack(bool isDevelop) {
        const auto follow = [this](const Box& from, const Box& to) {
            Box& box = held.at(std::any_cast<std::size_t>(to->Value));
            EXPECT_EQ(box, from);
            EXPECT_EQ(to->Index, from->Index);
            EXPECT_EQ(to->Rect.Size(), from->Rect.Size());
            box = to;
        };
        return atlas.SortExpand(follow, isDevelop);
    }

    // A rectangle equals its intersection with the map only when it lies wholly inside. Keeping j
    // below i compares each pair once and no rectangle with itself.
    void ExpectNoSpaceGivenTwice() const {
        std::vector<Rect> rects = FreeRects();
        for (const Box& box : held) rects.push_back(box->Rect);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            ASSERT_EQ(rects[i].Intersection(atlas.MapRect()), rects[i]);
            for (std::size_t j = 0; j < i; ++j) ASSERT_TRUE(rects[i].Intersection(rects[j]).IsEmpty());
        }
    }

    AtlasContainer atlas{100, 100};
    std::vector<Box> held;
};

TEST_F(Atlas, TheCutThatLeavesTheLargerPieceWinsAndSliversAreDropped) {
    // For 30 by 40, cutting downwards leaves 70x100 = 7000 as the larger piece, while cutting
    // across leaves 100x60 = 6000, so the first wins. For 50 by 50 both give 5000, and the tie
    // goes to the cut across. After 99 by 99 the strips are 1 wide and are dropped.
    const struct {
        float Width, Height;
        std::vector<Rect> Free;
    } rows[] = {
        {100, 100, {}},
        {99, 99, {}},
        {30, 40, {{30, 0, 70, 100}, {0, 40, 30, 60}}},
        {50, 50, {{50, 0, 50, 50}, {0, 50, 100, 50}}},
    };
    for (const auto& row : rows) {
        atlas.Reset();
        EXPECT_EQ(atlas.Push(row.Width, row.Height)->Rect, (Rect{0, 0, row.Width, row.Height}));
        EXPECT_EQ(FreeRects(), row.Free) << row.Width;
    }
}

TEST_F(Atlas, AutomaticIndexesPassTheGivenOnesAndABoxIsFreedOnce) {
    const Box first = atlas.Push(100, 50, 7);
    EXPECT_EQ(atlas.Push(100, 50)->Index, 9);
    EXPECT_EQ(atlas.Push(2, 2), nullptr);

    atlas.RemoveBuff(first);
    // A second removal has to change nothing, or the same area would be listed as free twice.
    atlas.RemoveBuff(first);
    EXPECT_THAT(FreeRects(), ElementsAre(first->Rect));
}

TEST_F(Atlas, ABoxWithANegativeSideIsRefusedAndTakesNoSpace) {
    // NaN compares false with everything, so a plain test for a side below zero would let it
    // through.
    const std::pair<float, float> sizes[] = {{-10, 50}, {50, -1}, {-1, -1}, {std::nanf(""), 5}};
    for (const auto& [width, height] : sizes) EXPECT_EQ(atlas.Push(width, height), nullptr) << width;
    EXPECT_THAT(FreeRects(), ElementsAre(atlas.MapRect()));
    EXPECT_TRUE(Hold(100, 100));
}

TEST_F(Atlas, RepackingPutsTheLargestFirstAndEnlargesOnlyWhenAsked) {
    Hold(10, 10);
    Hold(60, 60);
    EXPECT_TRUE(Repack(false));
    EXPECT_EQ(held[1]->Rect.Min(), platform::Vec2(0));
    EXPECT_EQ(atlas.MapRect(), (Rect{0, 0, 100, 100}));
    EXPECT_TRUE(Repack(true));
    EXPECT_EQ(atlas.MapRect(), (Rect{0, 0, 200, 200}));
}

TEST_F(Atlas, AGrowingMapNeverGivesTheSameSpaceTwice) {
    // Only the width doubles, so room is gained in one direction while the height stays 100.
    atlas.ExpandCall = [](const Rect& map) { return Rect{0, 0, map.width * 2, map.height}; };
    for (int i = 0; i < 150; ++i) {
        const auto side = [] { return static_cast<float>(platform::Random::Shared().Range(5, 60)); };
        const float width = side();
        const float height = side();
        while (!Hold(width, height)) ASSERT_TRUE(Repack(true));
        ExpectNoSpaceGivenTwice();
    }
}

TEST_F(Atlas, AFailedRepackLeavesEveryBoxItsPlace) {
    // These fit in this order, but not largest first.
    ASSERT_TRUE(Hold(100, 10) && Hold(20, 90) && Hold(75, 85));
    // With 75 by 85 in the corner, one cut leaves a full column of 25 and the other a full row of
    // 15. Of the remaining boxes 20x90 needs the column and 100x10 needs the row, so one of them
    // finds no place.
    const std::vector<Box> before = held;
    int enlargements = 0;
    atlas.ExpandCall = [&](const Rect& map) {
        ++enlargements;
        return map;
    };
    EXPECT_FALSE(Repack(false));
    EXPECT_THAT(TakeErrors(), ElementsAre("AtlasContainer 扩容后依然无法满足要求,操作失败"));
    EXPECT_EQ(enlargements, 2);
    // The list would hold other boxes if the callback had run for an attempt that failed in the
    // end.
    EXPECT_EQ(held, before);
    ExpectNoSpaceGivenTwice();

    // One smaller side is enough for a refusal: the width doubles here, but 99 is below the
    // current height of 100.
    atlas.ExpandCall = [](const Rect&) { return Rect{0, 0, 200, 99}; };
    EXPECT_FALSE(Repack(true));
    EXPECT_THAT(TakeErrors(), ElementsAre("AtlasContainer 扩容参数比当前的小,扩容操作失败"));
    EXPECT_EQ(atlas.MapRect(), (Rect{0, 0, 100, 100}));
}

}  // namespace
}  // namespace Kesmer
