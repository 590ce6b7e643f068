#include <algorithm>
#include <array>

#include "Scripts/SmallGame/Display/BattleTest.h"
#include "platform/render/Screen.h"
#include "support/desktop/OffscreenDisplay.h"

using namespace platform;

namespace SmallGame {
namespace {

class BattleArt : public BattleTest {
protected:
    // The neutral camp, then camps 1 to 5, with a tower of another kind for each.
    void StartSixCamps() {
        std::vector<Unit> units;
        for (int camp = 0; camp < 6; ++camp) {
            units.push_back(
                {camp % 2 * 6, camp * 2 + 1, static_cast<CampType>(camp), 10 * camp + 5, 6 - camp});
        }
        Start(units);
    }

    // The camp whose colour covers most of the area.
    static int CampSeenIn(const support::Screenshot& shot, const Rect& area) {
        static constexpr std::array<std::uint32_t, 6> kColors{0xb2b2b2, 0x379bff, 0xf34b4a,
                                                              0x2eb450, 0xffb63b, 0xbc3cdc};
        return std::ranges::max({0, 1, 2, 3, 4, 5}, {}, [&](int camp) {
            return shot.Count(area, Color::FromRgb(kColors[camp]), 0.12f);
        });
    }

    // A road is drawn in paler and darker shades of its camp's colour, so it is told by its hue: the camp
    // whose hue most of the strongly coloured pixels near the point have, or 0 for none.
    static int CampByHueAround(const support::Screenshot& shot, Vec2 point) {
        static constexpr std::array<float, 6> kHues{-1, 210, 0, 137, 38, 288};
        std::array<int, 6> votes{};
        for (float dx = -12; dx <= 12; ++dx) {
            for (float dy = -12; dy <= 12; ++dy) {
                const Color pixel = shot.At(point + Vec2(dx, dy));
                const float high = std::max({pixel.r, pixel.g, pixel.b});
                const float low = std::min({pixel.r, pixel.g, pixel.b});
                if (high - low < 0.3f * high) continue;
                float hue = high == pixel.r   ? 60 * (pixel.g - pixel.b) / (high - low)
                            : high == pixel.g ? 120 + 60 * (pixel.b - pixel.r) / (high - low)
                                              : 240 + 60 * (pixel.r - pixel.g) / (high - low);
                if (hue < 0) hue += 360;
                for (int camp = 1; camp < 6; ++camp) {
                    const float apart = std::abs(hue - kHues[camp]);
                    if (std::min(apart, 360 - apart) < 15) ++votes[camp];
                }
            }
        }
        return static_cast<int>(std::ranges::max_element(votes) - votes.begin());
    }
};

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
    StartSixCamps();
    // Soldiers are tinted from blue and towers from red, by different values, and must still match.
    for (int camp = 1; camp < 6; ++camp) {
        manager.CreateSoldierUnit(Tower(camp + 1).info, camp, manager.CellToWorldPos({3, camp * 2, 0}),
                                  kForward, "");
    }
    Step();

    const support::Screenshot shot = display.Capture();
    shot.Save("five-camps");
    for (int camp = 0; camp < 6; ++camp) {
        EXPECT_EQ(CampSeenIn(shot, {At(camp + 1).x - 30, At(camp + 1).y - 30, 60, 80}), camp) << "tower";
    }
    for (const auto& soldier : All<SoldierInfo>()) {
        const Vec2 at = manager.WorldToScreenPos(soldier->posD.pos + kUp * 0.1f);
        EXPECT_EQ(CampSeenIn(shot, Rect::FromCorners(at - 20.0f, at + 20.0f)), soldier->camp) << "soldier";
    }
}

// Each camp's tower sends a road to the one below it, so that the picture shows every camp's roads and which
// way they run.
TEST_F(BattleArt, EachCampsRoadsShowItsOwnColour) {
    const support::OffscreenDisplay display;
    StartSixCamps();
    for (int id = 2; id <= 6; ++id) Link(id, id - 1);
    ASSERT_THAT(Roads(), testing::ElementsAre("2>1", "3>2", "4>3", "5>4", "6>5"));

    const support::Screenshot shot = display.Capture();
    shot.Save("five-camps-roads");
    for (int camp = 1; camp < 6; ++camp) {
        const Vec2 middle = (At(camp + 1) + At(camp)) / 2.0f;
        EXPECT_EQ(CampByHueAround(shot, middle), camp);
    }
}

}  // namespace
}  // namespace SmallGame
