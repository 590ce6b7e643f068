/*
 * Checks the entries drawn over the towers of a battle: their text, their images and their place
 * on the screen. Each test starts a battle through the fixture, changes a tower, the roads, the
 * window or the canvas, and reads the outcome from the UI tree or from the manager's events.
 * Entries are found by child order from 0 and towers by number from 1, so Entry(0) is compared
 * with Tower(1).
 */
#include <gmock/gmock.h>

#include "Scripts/SmallGame/Display/BattleTest.h"
#include "Scripts/SmallGame/Display/View/SmallGameInfoCanvas.h"
#include "platform/render/Screen.h"
#include "platform/render/assets/Sprite.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Image.h"
#include "support/UiDriver.h"

using namespace platform;

namespace SmallGame {
namespace {

class TowerOverlay : public BattleTest {
protected:
    static SceneObject& Entry(int index) { return support::RequireUi("F_IconParent").Child(index); }

    // The level, then 'o' for each free road slot and 'x' for each one in use.
    static std::string Reading(int index) {
        // Label names count from 1 while the index counts from 0, so Reading(0) reads F_Level#1.
        std::string reading = support::TextOf("F_Level#" + std::to_string(index + 1)) + " ";
        for (const auto& mark : Entry(index).GetComponentsInChildren<Image>())
            reading += mark->Tint == Color{} ? 'o' : 'x';
        return reading;
    }
};

TEST_F(TowerOverlay, ShowsLevelAndRoadSlotsAsTheyChange) {
    Start({{3, 1, kBlue, 35}, {0, 6, kRed, 5}, {6, 6, kRed, 5}});
    Link(1, 2);
    Link(1, 3);
    // The rows run in order on one tower that keeps both its roads. At level 9 a single mark is
    // left, yet level 36 shows two in use again without a new Link, so a lower level hides marks
    // but cuts nothing.
    const struct {
        int level;
        std::string reading;
    } cases[] = {{30, "30 xxo"}, {59, "59 xxo"}, {60, "Max xxo"}, {29, "29 xx"},
                 {10, "10 xx"},  {9, "9 x"},     {36, "36 xxo"}};
    for (const auto& row : cases) {
        manager.ChangeTowerLevel(Tower(1).info, row.level);
        EXPECT_EQ(Reading(0), row.reading);
        const Vec2 top = manager.WorldToScreenPos(Manager::GetTowerTopPos(&Tower(1)));
        EXPECT_LT(glm::distance(Entry(0).GetComponent<UiRect>()->LocalToScreen({}), top), 0.5f);
    }
    Break(1, 2);
    EXPECT_EQ(Reading(0), "36 xoo");
}

TEST_F(TowerOverlay, HasOneEntryForEachTowerWithTheMarkOfItsKind) {
    // Three things are placed but two entries are expected, because the rock gets none.
    Start({Rock(0, 0), {3, 1, kBlue, 5, UnitID::TowerRanged}, {3, 6, kRed, 5, UnitID::TowerFairy}});
    manager.RebuildTowerLevelIcon();
    Step();

    ASSERT_EQ(support::RequireUi("F_IconParent").ChildCount(), 2);
    EXPECT_EQ(Entry(0).GetComponentInChildren<Image>()->Picture->Name(), "GongIcon");
    EXPECT_EQ(Entry(1).GetComponentInChildren<Image>()->Picture->Name(), "PlainIcon");
    manager.ShowIcon(false);
    EXPECT_FALSE(support::IsShown("F_Level"));
}

TEST_F(TowerOverlay, FollowsItsTowersWhenTheWindowIsResized) {
    Start({{0, 1, kBlue, 60}, {6, 9, kNeutral, 5}});
    Screen::SetSize(1000, 700);
    Step(2);

    const Vec2 top = manager.WorldToScreenPos(Manager::GetTowerTopPos(&Tower(1)));
    EXPECT_LT(glm::distance(Entry(0).GetComponent<UiRect>()->LocalToScreen({}), top), 0.5f);
}

TEST_F(TowerOverlay, StopsListeningToTheBattleWhenDestroyed) {
    Start({{3, 1, kBlue, 5}, {3, 6, kRed, 5}});
    // Only the canvas goes while the manager lives on, so the level change below would still reach
    // any listener left behind.
    manager.World().UniqueData<Helper>().infoCanvas->Object().Destroy();
    Step();

    manager.ChangeTowerLevel(Tower(1).info, 12);
    Start({{3, 1, kBlue, 5}, {3, 6, kRed, 5}});
    EXPECT_EQ(manager.TowerInfoChangeEvent.Count(), 0U);
    EXPECT_EQ(manager.LevelClearEvent.Count(), 0U);
}

}  // namespace
}  // namespace SmallGame
