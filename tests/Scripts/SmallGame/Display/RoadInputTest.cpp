/*
 * Plays battles on a small field with simulated presses, moves, taps and swipes, and checks which
 * roads the simulation lays or cuts and what the player sees meanwhile. Input passes through the
 * finger entity to the simulation, whose answer returns as render reports, so a test settles
 * before it reads the roads. Link and Break lay and cut roads directly, without the pointer, where
 * a test needs a given starting position. Manager, finger and the recorded sounds and logs are
 * shared within a test, and the Take calls hand over what has gathered so far.
 */
#include <gmock/gmock.h>

#include "Scripts/SmallGame/Battle/System/CreateInitSystem.h"
#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"
#include "Scripts/SmallGame/Display/BattleTest.h"
#include "platform/core/Time.h"
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"
#include "support/UiDriver.h"

using namespace platform;
using support::DragBetween;
using support::TapAt;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace SmallGame {
namespace {

// The tint the drag line must take wherever letting go would lay no road.
constexpr Color kForbidden{1, 0, 0, 0.5f};

//   . . . 6 . . .     6 is red, and hidden from 1 behind 4
//   . . . . . . 5     5 is neutral, and hidden from 1 behind the rock
//   . . . 4 . # .     4 is neutral
//   3 . . . . . .     3 is red
//   . . . 1 . . 2     1 and 2 are the player's, with three road slots and one
class RoadInput : public BattleTest {
protected:
    RoadInput() { StartField(); }

    // Towers get their ids from their place in this list, starting at 1, so reordering it breaks
    // the expectations below. The rock stands last and shifts no id. Calling this again starts a
    // new level, which the table tests use to keep one row's roads out of the next.
    void StartField() {
        Start({{3, 1, kBlue, 35},
               {7, 1, kBlue, 2},
               {-1, 4, kRed, 35},
               {3, 6, kNeutral, 35},
               {7, 9, kNeutral, 35},
               {3, 11, kRed, 35},
               Rock(5, 5)});
    }

    // Settling before the read matters, since a road counts only once the simulation has answered
    // the order.
    Texts RoadsAfterDrag(Vec2 from, Vec2 to) {
        DragBetween(from, to);
        Settle();
        return Roads();
    }

    Texts RoadsAfterTaps(const std::vector<Vec2>& taps) {
        for (const Vec2& tap : taps) TapAt(tap);
        Settle();
        return Roads();
    }

    bool IsShown(int tower, const std::string& ring) const { return ChildOf(tower, ring).ActiveSelf(); }
    // Meaningful only while a drag is under way, because it reads the line that the finger is
    // holding.
    Color DragColor() const { return finger->dragLine->bgRen->Tint; }
    static float LengthOf(const LineInfo& road) { return road.bgRen->Size.y; }
};

TEST_F(RoadInput, TowersAndRocksBlockTheSightButDecorationsDoNot) {
    // From 1 at (3, 1) to 5 at (7, 9) the line passes (5, 5), where the rock stands. Tower 4 at
    // (3, 6) blocks the column between 1 and 6. Pairs are tried in both directions, and an id
    // without a tower is unseen and logged.
    const struct {
        std::string from, to;
        bool isSeen;
    } cases[] = {{"1", "4", true},  {"4", "6", true},  {"1", "6", false}, {"6", "1", false},
                 {"1", "5", false}, {"5", "1", false}, {"2", "5", true},  {"1", "9", false}};
    for (const auto& row : cases)
        EXPECT_EQ(manager.IsOriginCanLink(row.from, row.to), row.isSeen) << row.from << ">" << row.to;
    EXPECT_THAT(TakeInfos(), Contains("结束塔未找到:9"));

    // The farmer stands at (3, 5), exactly between the two towers, and still leaves the sight
    // open.
    Start({{3, 1, kBlue, 5}, {3, 9, kRed, 5}, {.X = 3, .Y = 5, .Kind = UnitID::Farmer}});
    EXPECT_TRUE(manager.IsOriginCanLink("1", "2"));
}

TEST_F(RoadInput, AForcedLinkIsTheOnlyOneUntilItIsRestored) {
    manager.ForceCurrentTowerLink("1", "4");
    manager.ForceCurrentTowerLink("1", "6");
    // The second forced pair replaced the first. It holds in both directions and overrides the
    // blocked sight between 1 and 6, while 1 and 4, which see each other, are refused.
    EXPECT_TRUE(manager.IsCanLink("6", "1"));
    EXPECT_FALSE(manager.IsCanLink("1", "4"));
    manager.RestoreCurrentTowerLink();
    EXPECT_FALSE(manager.IsCanLink("6", "1"));
    EXPECT_TRUE(manager.IsCanLink("1", "3"));
}

TEST_F(RoadInput, ADragLaysARoadOnlyFromAnOwnTowerToOneInSight) {
    // Rows without a road fail for different reasons: 6 and 5 are out of sight of 1, tower 3
    // belongs to the opponent and 4 is neutral.
    const struct {
        int from, to;
        Texts roads;
    } cases[] = {{1, 3, {"1>3"}}, {1, 4, {"1>4"}}, {2, 1, {"2>1"}}, {1, 6, {}},
                 {1, 5, {}},      {3, 1, {}},      {4, 1, {}}};
    for (const auto& row : cases) {
        StartField();
        EXPECT_EQ(RoadsAfterDrag(At(row.from), At(row.to)), row.roads) << row.from << ">" << row.to;
        // The drag line hangs under the same root as the roads, so a leftover would raise the
        // count above the number of laid roads.
        EXPECT_EQ(manager.LineRoot()->ChildCount(), std::ssize(row.roads))
            << "the drag line or trail is gone";
        EXPECT_FALSE(IsShown(row.from, "F_Select") || IsShown(row.to, "F_Select"));
    }
}

TEST_F(RoadInput, TheDragLineSnapsToATowerAndWarnsWhereNoRoadCanGo) {
    const Color blue = Manager::GetCampColor(1);
    Press(At(1));
    MoveTo(Ground(1, 6));
    EXPECT_EQ(DragColor(), blue);
    EXPECT_EQ(manager.GetCurrentDragTowerID(), 1);
    // Over open ground the line ends at the finger. One cell is 0.25 world units, so cell (1, 6)
    // lies at x = 0.25 and z = 1.5.
    EXPECT_LT(glm::distance(finger->dragLine->endPos, Vec3(0.25f, 0, 1.5f)), 1e-3f);

    MoveTo(At(4));
    EXPECT_EQ(finger->dragLine->endPos, manager.GetTowerCenterPos("4"));
    EXPECT_TRUE(IsShown(4, "F_Select"));

    // Tower 6 is hidden behind 4, and the way from (3, 1) to (6, 7) runs through the rock at (5,
    // 5), so bare ground can be blocked as well.
    for (const Vec2& blocked : {At(6), Ground(6, 7)}) {
        MoveTo(blocked);
        EXPECT_EQ(DragColor(), kForbidden);
        EXPECT_FALSE(IsShown(4, "F_Select"));
    }
    Release();
    EXPECT_THAT(All<LineInfo>(), IsEmpty());
    EXPECT_THAT(TakeSounds(), ElementsAre("ClickTower"));
}

TEST_F(RoadInput, ATowerWithNoFreeSlotOrLostDuringTheDragLaysNothing) {
    // Tower 2 has a single road slot, and this road fills it.
    Link(2, 5);
    Press(At(2));
    MoveTo(At(1));
    EXPECT_EQ(DragColor(), kForbidden);
    Release();

    Press(At(1));
    MoveTo(At(4));
    // The tower falls to red while the finger rests on 4. The line must turn red without a further
    // move, and letting go must lay nothing.
    manager.ChangeTowerCamp(Tower(1).info, 2);
    Step();
    EXPECT_EQ(DragColor(), kForbidden);
    Release();
    Settle();
    EXPECT_THAT(TakeInfos(), Contains("起始塔被占领"));
    EXPECT_THAT(Roads(), ElementsAre("2>5"));
}

TEST_F(RoadInput, APressBecomesADragByDistanceOrByUnscaledTime) {
    // Rounding the start keeps the offsets exact. (3, 1) is about 3.16 pixels long and is no drag
    // yet; (3, 2) is about 3.61 and is one.
    const Vec2 start = glm::round(At(1));
    Press(start);
    MoveTo(start + Vec2(3, 1));
    EXPECT_FALSE(finger->isOnDrag);
    MoveTo(start + Vec2(3, 2));
    EXPECT_TRUE(finger->isOnDrag);
    Release();

    // At double speed 0.25 real seconds are 0.5 game seconds. No drag may have begun by then,
    // which shows that the hold is measured in unscaled time; 0.1 s more starts it.
    Time::SetScale(2);
    Press(start);
    StepSeconds(0.25);
    EXPECT_FALSE(finger->isOnDrag);
    StepSeconds(0.1);
    EXPECT_TRUE(finger->isOnDrag);
    Release();
    EXPECT_FALSE(IsShown(1, "F_Click")) << "a long press is no tap";
}

TEST_F(RoadInput, TwoTapsLayARoadAndAnythingElseEndsTheSelection) {
    const struct {
        std::vector<Vec2> taps;
        Texts roads;
        // A second tap on the same tower keeps it selected. In the fourth row tower 3 is not the
        // player's, so the first tap selects nothing and the second selects 1. In the last row the
        // tap on the ground drops the selection, so tapping 4 lays no road.
        bool staysSelected;
    } cases[] = {
        {{At(1), At(4)}, {"1>4"}, false},
        {{At(1), At(1)}, {}, true},
        {{At(1), At(6)}, {}, false},
        {{At(3), At(1)}, {}, true},
        {{At(1), Ground(0, 9), At(4)}, {}, false},
    };
    for (const auto& row : cases) {
        StartField();
        EXPECT_EQ(RoadsAfterTaps(row.taps), row.roads) << "case " << &row - cases;
        EXPECT_EQ(IsShown(1, "F_Click"), row.staysSelected) << "case " << &row - cases;
    }
}

TEST_F(RoadInput, ASwipeCutsOnlyTheFirstOwnRoadThatItCrosses) {
    Link(1, 3);
    Link(1, 4);
    Link(3, 6);

    // This swipe crosses only 3>6, which is the opponent's and therefore stays.
    EXPECT_THAT(RoadsAfterDrag(Ground(-1, 9), Ground(2, 7.5f)), ElementsAre("1>3", "1>4", "3>6"));
    // Moving left, the swipe meets 1>4 at x = 3 and then 1>3 near x = 1.1. Only the first is cut.
    EXPECT_THAT(RoadsAfterDrag(Ground(5, 3), Ground(-1.5f, 2)), ElementsAre("1>3", "3>6"));

    // The opponent's new road reuses the object that carried the cut collider.
    Link(6, 5);
    EXPECT_THAT(RoadsAfterDrag(Ground(4.5f, 8), Ground(5.5f, 12)), ElementsAre("1>3", "3>6", "6>5"));
}

TEST_F(RoadInput, ATappedDeleteIconCutsItsRoadAndGoesBackToThePoolOnce) {
    Link(1, 3);
    Link(1, 4);
    TapAt(At(1));
    const auto icons = All<DelectLineData>();
    ASSERT_EQ(icons.size(), 2U);

    // The icons are shown again before the simulation has answered the cut.
    Time::SetScale(0);
    TapAt(manager.WorldToScreenPos(icons[1]->centerPos));
    EXPECT_THAT(All<DelectLineData>(), IsEmpty());
    TapAt(At(1));
    // These references come from the first showing, and both icons are already gone. Destroying
    // them again must not put an object into the pool twice, or take away the icon that is shown
    // later for 1>3.
    for (const auto& icon : icons) manager.World().DestroyEntity(icon);
    Time::SetScale(1);
    Settle();

    EXPECT_THAT(Roads(), ElementsAre("1>3"));
    ASSERT_EQ(All<DelectLineData>().size(), 1U);
    EXPECT_TRUE(All<DelectLineData>()[0]->transform()->ActiveInHierarchy());
}

TEST_F(RoadInput, NothingIsCutWhileCuttingIsForbidden) {
    manager.IsForbidBreakLine = true;
    Link(1, 4);
    TapAt(At(1));
    EXPECT_THAT(All<DelectLineData>(), IsEmpty());
    // The swipe would cross 1>4 at x = 3, so both ways of cutting, icon and swipe, are covered.
    EXPECT_THAT(RoadsAfterDrag(Ground(5, 3), Ground(1, 3.5f)), ElementsAre("1>4"));
}

TEST_F(RoadInput, APressThatBeginsOnTheUiNeverReachesTheField) {
    WriteResource("Cover.object.json", R"({"Layer": "UI", "Components": {"UiRect": {}, "Canvas": {}},
        "Children": [{"Name": "Blocker", "Include": "UIPanel/Common/Blocker"}]})");
    const Ref<SceneObject> cover = Resources::Require<Template>("Cover")->Instantiate();
    Step();
    Press(At(1));
    // The cover is gone before the finger moves, so the press must be judged where it began and
    // not where it goes later.
    cover->Destroy();
    MoveTo(At(4));
    Release();
    Settle();

    EXPECT_THAT(All<LineInfo>(), IsEmpty());
    EXPECT_THAT(RoadsAfterDrag(At(1), At(4)), ElementsAre("1>4"));
}

TEST_F(RoadInput, ADragWhoseReleaseWentUnseenDoesNotCarryOverIntoTheNextPress) {
    Press(At(1));
    MoveTo(Ground(3, 5));
    // As during a pause, nothing watches the pointer when it is let go.
    manager.World().DestroyEntity(finger);
    Release();
    manager.World().CreateEntity(finger);

    // A surviving drag from 1 would end here, over tower 4, and lay 1>4.
    Press(At(4));
    Release();
    Settle();
    EXPECT_THAT(All<LineInfo>(), IsEmpty());
}

TEST_F(RoadInput, ANewLevelStartsWithoutTheDragOrSelectionOfTheLast) {
    Press(At(1));
    MoveTo(At(4));
    StartField();
    // The pointer is still down from the old level. Moving on to 3 and letting go must not
    // complete a road in the new one.
    MoveTo(At(3));
    Release();
    Settle();
    EXPECT_EQ(manager.LineRoot()->ChildCount(), 0);

    TapAt(At(1));
    StartField();
    for (int id = 1; id <= 6; ++id) EXPECT_FALSE(IsShown(id, "F_Select") || IsShown(id, "F_Click")) << id;
    EXPECT_THAT(RoadsAfterTaps({At(1), At(4)}), ElementsAre("1>4"));
}

TEST_F(RoadInput, OpposingRoadsOfTwoCampsMeetHalfway) {
    Link(1, 3);
    const float fullLength = LengthOf(Road(1, 3));
    // The towers are 4 columns and 3 rows apart, which makes 5 cells of 0.25 units each.
    EXPECT_FLOAT_EQ(fullLength, 1.25f);
    EXPECT_THAT(TakeSounds(), ElementsAre("LinkTower"));

    Link(3, 1);
    EXPECT_FLOAT_EQ(LengthOf(Road(1, 3)), fullLength / 2);
    EXPECT_FLOAT_EQ(LengthOf(Road(3, 1)), fullLength / 2);
    EXPECT_EQ(Road(3, 1).bgRen->Tint, Manager::GetCampColor(2));
    // The player's road is drawn above the opposing one, and the opponent's linking makes no
    // sound.
    EXPECT_GT(Road(1, 3).bgRen->SortingOrder, Road(3, 1).bgRen->SortingOrder);
    EXPECT_THAT(TakeSounds(), IsEmpty());

    Break(3, 1);
    EXPECT_FLOAT_EQ(LengthOf(Road(1, 3)), fullLength);
}

// The cut line lies along the whole way between the towers, however far the road is shown.
TEST_F(RoadInput, AnOwnRoadIsCutAlongItsWholeWayAfterTheOpposingRoadComesOrGoes) {
    const struct {
        const char* orders;
        void (*lay)();
    } orders[] = {
        {"own road, then the opposing one", [] { Link(1, 2), Link(2, 1); }},
        {"own road, opposing one come and gone", [] { Link(1, 2), Link(2, 1), Break(2, 1); }},
        {"opposing road, then the own one", [] { Link(2, 1), Link(1, 2); }},
        {"opposing road, own one, opposing one gone", [] { Link(2, 1), Link(1, 2), Break(2, 1); }},
    };
    // Rows of the swipes across the column of the two towers, which stand in rows 1 and 9.
    const struct {
        // The roads meet at row 5. Row 8 therefore lies on the half where the opposing road is
        // displayed, yet a swipe there must still cut 1>2. Rows 0 and 10 pass outside both towers.
        float row;
        bool cuts;
    } swipes[] = {{0, false}, {2, true}, {8, true}, {10, false}};
    for (const auto& order : orders) {
        for (const auto& swipe : swipes) {
            Start({{3, 1, kBlue, 35}, {3, 9, kRed, 35}});
            order.lay();
            const Texts roads = RoadsAfterDrag(Ground(1, swipe.row), Ground(5, swipe.row));
            EXPECT_EQ(std::ranges::count(roads, "1>2") == 0, swipe.cuts)
                << order.orders << ", swipe across row " << swipe.row;
        }
    }
}

TEST_F(RoadInput, ReportsThatDoNotFitTheRoadsOnScreenChangeNothing) {
    Link(1, 4);
    // Drops what laying the road has logged, so that the exact lists below hold only the answers
    // to the reports.
    TakeInfos();
    // In turn: a road that exists already, an unknown start, an unknown end, a break with both
    // ends unknown, and two breaks between known towers. Tower 1 has a road but none to 3, and
    // tower 2 has none at all, so the last two log different messages.
    GameUtils::SendRenderLink("1", "4");
    GameUtils::SendRenderLink("8", "4");
    GameUtils::SendRenderLink("4", "9");
    GameUtils::SendRenderBreak("8", "9");
    GameUtils::SendRenderBreak("1", "3");
    GameUtils::SendRenderBreak("2", "1");
    Step();

    EXPECT_THAT(TakeErrors(), ElementsAre("连接异常"));
    EXPECT_THAT(TakeInfos(), ElementsAre("开始塔未找到:8", "结束塔未找到:9", "开始塔未找到:8",
                                         "结束塔未找到:9", "找不到链接", "找不到链接信息"));
    EXPECT_EQ(manager.LineRoot()->ChildCount(), 1);
    EXPECT_EQ(Tower(1).alreadyLineCount, 1);
}

TEST_F(RoadInput, TheDeveloperSwitchCommandsEveryCampButTheNeutral) {
    CreateInitSystem::SetIsOpenAllLine(true);
    EXPECT_THAT(RoadsAfterDrag(At(4), At(1)), IsEmpty());
    EXPECT_THAT(RoadsAfterDrag(At(3), At(6)), ElementsAre("3>6"));
    // The swipe that spared 3>6 in the ordinary game cuts it here, as red roads now obey the
    // player too.
    EXPECT_THAT(RoadsAfterDrag(Ground(-1, 9), Ground(2, 7.5f)), IsEmpty());
}

TEST_F(RoadInput, FocusLeavesOneTowerOpenToTouches) {
    manager.FocusOnTower("2");
    // Tower 1 can normally be selected, but while the focus is on 2 the tap has no effect.
    TapAt(At(1));
    EXPECT_FALSE(IsShown(1, "F_Click"));
    manager.ClearFocusOnTower();
    TapAt(At(1));
    EXPECT_TRUE(IsShown(1, "F_Click"));
}

}  // namespace
}  // namespace SmallGame
