#include <algorithm>
#include <array>

#include "Scripts/SmallGame/Display/BattleTest.h"
#include "platform/render/Screen.h"
#include "support/desktop/OffscreenDisplay.h"

using namespace platform;

namespace SmallGame {
namespace {

using BattleArt = BattleTest;

TEST_F(BattleArt, TowersAtFullHeightInTheFieldsCornersAreClearOfTheHudAndTheSkillBar) {
    Start({{-1, -1, kBlue, 60},
           {7, -1, kBlue, 60},
           {-1, 13, kRed, 60, UnitID::TowerMaster},
           {7, 13, kRed, 60}});
    for (const Vec2Int& size :
         {Vec2Int(1080, 1920), Vec2Int(1080, 2520), Vec2Int(1440, 1920), Vec2Int(3400, 1920)}) {
        Screen::SetSize(size.x, size.y);
        const Rect clear = Rect::FromCorners({0, 300}, Screen::Size() - Vec2(0, 200));
        for (int id = 1; id <= 4; ++id) {
            const Vec3 foot = manager.GetTowerCenterPos(std::to_string(id));
            for (const Vec3& point : {ChildOf(id, "F_IconPos").Position(), foot + Vec3(-0.125f, 0, -0.125f),
                                      foot + Vec3(0.125f, 0, -0.125f)}) {
                EXPECT_TRUE(clear.Contains(Vec2(manager.WorldToScreenPos(point))))
                    << "tower " << id << " at " << size.x << "x" << size.y;
            }
        }
    }
}

TEST_F(BattleArt, EachCampsTowersAndSoldiersShowItsOwnColour) {
    const support::OffscreenDisplay display;
    const std::array<std::uint32_t, 6> colors{0xb2b2b2, 0x379bff, 0xf34b4a, 0x2eb450, 0xffb63b, 0xbc3cdc};
    std::vector<Unit> units;
    for (int camp = 0; camp < 6; ++camp) {
        units.push_back({camp % 2 * 6, camp * 2 + 1, static_cast<CampType>(camp), 10 * camp + 5, 6 - camp});
    }
    Start(units);
    // Soldiers are tinted from blue and towers from red, by different values, and must still match.
    for (int camp = 1; camp < 6; ++camp) {
        manager.CreateSoldierUnit(Tower(camp + 1).info, camp, manager.CellToWorldPos({3, camp * 2, 0}),
                                  kForward, "");
    }
    Step();

    const auto campSeenIn = [&](const support::Screenshot& shot, const Rect& area) {
        return std::ranges::max({0, 1, 2, 3, 4, 5}, {}, [&](int camp) {
            return shot.Count(area, Color::FromRgb(colors[camp]), 0.12f);
        });
    };
    const support::Screenshot shot = display.Capture();
    shot.Save("five-camps");
    for (int camp = 0; camp < 6; ++camp) {
        EXPECT_EQ(campSeenIn(shot, {At(camp + 1).x - 30, At(camp + 1).y - 30, 60, 80}), camp) << "tower";
    }
    for (const auto& soldier : All<SoldierInfo>()) {
        const Vec2 at = manager.WorldToScreenPos(soldier->posD.pos + kUp * 0.1f);
        EXPECT_EQ(campSeenIn(shot, Rect::FromCorners(at - 20.0f, at + 20.0f)), soldier->camp) << "soldier";
    }
}

}  // namespace
}  // namespace SmallGame
