/*
 * Tests the tools that judge, compare, play and read level layouts, and the helpers below them for
 * outlines and parallel work. The layout tests start from one faultless duel and add a single
 * thing to it, so that whatever is reported comes from the addition. The battle test plays a level
 * twice, once on a bare stage and once through the real game, and compares the length of the two.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "Scripts/Client.h"
#include "Scripts/GameTypes.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/Entity/GameContex.h"
#include "Scripts/SmallGame/Battle/Utils/TimeUtils.h"
#include "levels/Outline.h"
#include "levels/Rules.h"
#include "levels/Workers.h"
#include "levels/design/Drawings.h"
#include "levels/play/Battle.h"
#include "support/game/GameTest.h"

namespace levels {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class LevelTools : public support::GameTest {
protected:
    LevelTools() { Game::RegisterGameTypes(); }

    // Two towers in column 0, ten rows apart, with one road between them. The tests rely on this
    // being free of faults and unchanged when mirrored.
    static Layout Duel() {
        Layout layout;
        layout.AddTower({0, -5}, 1, kPlayer, 10);
        layout.AddTower({0, 5}, 1, kFirstOpponent, 10);
        return layout;
    }
};

TEST_F(LevelTools, TheRulesNameWhatIsWrong) {
    // The inner lambda captures by value, because the cell and level passed here are gone by the
    // time the table is run.
    const auto tower = [](Cell cell, int level) {
        return [=](Layout& layout) { layout.AddTower(cell, 1, kNeutral, level); };
    };
    const auto rock = [](Cell cell) { return [=](Layout& layout) { layout.AddRock(cell); }; };
    // A rock at (0, 0) stands between the towers at rows -5 and 5 and cuts the only road, so one
    // of them cannot be reached. A rock at (3, 0) lies beside that road and blocks nothing, which
    // is a fault too.
    const struct {
        std::function<void(Layout&)> Spoil;
        Faults (*Check)(Stage&, const Layout&);
        const char* Fault;
    } cases[] = {{tower({3, 0}, 0), FieldFaults, "wrong level"},
                 {tower({5, 0}, 1), FieldFaults, "off the field"},
                 {rock({1, 5}), FieldFaults, "(0, 5) overlaps (1, 5)"},
                 {rock({0, 0}), FieldFaults, "(0, 5) cannot be reached"},
                 {rock({3, 0}), FieldFaults, "the rocks block nothing"},
                 {tower({0, 3}, 1), ScreenFaults, "(0, 3) covers (0, 5)"},
                 {tower({6, -7}, 1), ScreenFaults, "(6, -7) is off the screen"},
                 {tower({0, 9}, 1), ScreenFaults, "(0, 9) is off the screen or under the HUD"}};

    Stage stage;
    // The unspoiled duel must pass first, or the cases below would prove nothing about what they
    // add.
    EXPECT_THAT(FieldFaults(stage, Duel()), IsEmpty());
    EXPECT_THAT(ScreenFaults(stage, Duel()), IsEmpty());
    // A road may pass a column from a tower, or three rows behind a young one, but not over the edge of a
    // tower that stands askew to it nor under the overlay of one just in front of it.
    const auto triangle = [](Cell own, Cell foe, Cell neutral) {
        Layout layout;
        layout.AddTower(own, 1, kPlayer, 8);
        layout.AddTower(foe, 1, kFirstOpponent, 8);
        layout.AddTower(neutral, 1, kNeutral, 9);
        return layout;
    };
    EXPECT_THAT(ScreenFaults(stage, triangle({0, -5}, {0, 5}, {1, 0})), IsEmpty());
    // Three rows between the road and the tower are enough here; the case with the road at row 2
    // leaves two and is refused.
    EXPECT_THAT(ScreenFaults(stage, triangle({-4, 3}, {4, 3}, {0, 0})), IsEmpty());
    // Twelve rows carry this road two columns sideways. At row 2 it has done eight of them and is
    // at column -0.67, less than a column from the tower at (0, 2).
    EXPECT_THAT(ScreenFaults(stage, triangle({-2, -6}, {0, 6}, {0, 2})),
                ElementsAre(HasSubstr("the road (-2, -6)-(0, 6) crosses (0, 2)")));
    EXPECT_THAT(ScreenFaults(stage, triangle({-4, 2}, {4, 2}, {0, 0})),
                ElementsAre(HasSubstr("the road (-4, 2)-(4, 2) crosses (0, 0)")));
    for (const auto& [spoil, check, fault] : cases) {
        Layout layout = Duel();
        spoil(layout);
        // A spoiled layout may break several rules at once, so the expected fault has to be among
        // those reported, not alone.
        EXPECT_THAT(check(stage, layout), Contains(HasSubstr(fault)));
    }

    Layout guided = Duel();
    guided.AddTower({0, 0}, 1, kNeutral, 1);
    guided.AddTower({3, 2}, 1, kNeutral, 1);
    // The layout has four towers, one fewer than level 2 asks for. Level 1 is content with four,
    // so below only the rock's fault is listed.
    EXPECT_THAT(GuidanceFaults(stage, guided, 2), ElementsAre("the guidance expects 5 towers"));
    guided.AddRock({0, 2});
    EXPECT_THAT(GuidanceFaults(stage, guided, 1), ElementsAre("the guided road 2-4 is blocked"));
}

TEST_F(LevelTools, AMirroredLayoutIsTheSameAndAShiftedOneIsNot) {
    const auto withRock = [](Cell cell) {
        Layout layout = Duel();
        layout.AddRock(cell);
        return layout;
    };
    // Mirroring flips the sign of the column. The duel's towers stand in column 0 and stay put, so
    // the rock alone moves, from 2 to -2.
    EXPECT_TRUE(IsSameLayout(withRock({2, 0}), withRock({-2, 0})));
    EXPECT_FALSE(IsSameLayout(withRock({2, 0}), withRock({2, 1})));
    // LooksAlike is the looser test: it lets pass the shift by one row that IsSameLayout has just
    // refused.
    EXPECT_TRUE(LooksAlike(withRock({2, 0}), withRock({2, 1})));
}

// With one opponent nothing is left to chance, so the two must agree to the tick.
TEST_F(LevelTools, AnUnseenBattleGoesAsTheRealOneDoes) {
    constexpr int kLevel = 8;
    const Outcome unseen = Play(Stage().Measure(Layout::Shipped(kLevel)), kIdler);
    // The real battle below is lost on purpose, so the lengths can be compared only if this one
    // was lost as well.
    ASSERT_EQ(unseen.Result, Outcome::End::Lost);

    // The stage has used the same runtime, so the real game gets a new one.
    RestartRuntime();
    EnterMenu({.Energy = 1, .Level = kLevel});
    Press("F_StartBtn");
    LoseBattle();
    const auto ticks = static_cast<float>(SmallGame::Contexs::Server().Game().Time()->Tick);
    // Seconds divided by the length of a tick give ticks. A tolerance of half a tick absorbs
    // rounding but not a difference of one.
    EXPECT_NEAR(ticks, unseen.Seconds / SmallGame::TimeUtils::DefaultFrameTime, 0.5);
}

// Each pair has bounding boxes that overlap, which is what a rough test would go by.
TEST(Outlines, OverlapOnlyWhereTheyShareArea) {
    const Outline square = OutlineOf(platform::Rect{0, 0, 2, 2});
    // Six points go in and four corners come out: (4, 1) lies inside and (3, 1) is given twice.
    const Outline diamond = ConvexHull({{3, 1}, {4, 0}, {5, 1}, {4, 2}, {4, 1}, {3, 1}});
    ASSERT_EQ(diamond.size(), 4U);
    // A band leaning to the right in which x - y runs from offset to offset + 1.
    const auto slab = [](float offset) {
        return ConvexHull({{offset, 0}, {offset + 1, 0}, {offset + 3, 2}, {offset + 2, 2}});
    };
    EXPECT_TRUE(Overlap(square, slab(0)));
    EXPECT_TRUE(Overlap(slab(0), square));
    // The triangle's nearest edge lies on x + y = 4.1, and the square's corner (2, 2) reaches only
    // 4.
    EXPECT_FALSE(Overlap(square, ConvexHull({{1.5f, 2.6f}, {2.6f, 1.5f}, {3, 3}})));
    // In the diamond x - y runs from 2 to 4. This band ends at 1.9 and just misses it; the one
    // from 2 to 3 does not.
    EXPECT_FALSE(Overlap(diamond, slab(0.9f)));
    EXPECT_TRUE(Overlap(diamond, slab(2)));
    // One shape wholly inside the other: no edges cross, yet the area is shared. The case after it
    // shares an edge and no area.
    EXPECT_TRUE(Overlap(square, OutlineOf(platform::Rect{0.5f, 0.5f, 0.5f, 0.5f})));
    EXPECT_FALSE(Overlap(square, OutlineOf(platform::Rect{2, 0, 1, 1})));
}

TEST(Drawings, AMalformedOneNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"// Title\n. . .", "line 2: expected 9 cells"},
        {". . . . B1x . . . .", "line 1: expected one of fhbc, not x"},
        {". . . . B . . . .", "line 1: B is no tower"},
        {". . . . . . . . .\n\n", "line 2: expected 15 rows"},
        {". . . . . . . . .", "cut short"}};
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { ReadDrawings(bad.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    }
}

TEST(Workers, KeepTheOrderAndDoNotHideAFailure) {
    EXPECT_THAT(MapInWorkers(4, [](int index) { return index * index; }), ElementsAre(0, 1, 4, 9));
    const auto failing = [](int index) {
        // A throw may stand as one branch of a conditional, whose type is then that of the other
        // branch, here int.
        return index == 2 ? throw std::runtime_error("job 2 fails") : index;
    };
    EXPECT_THROW(MapInWorkers(4, failing), std::runtime_error);
}

}  // namespace
}  // namespace levels
