#include <algorithm>
#include <functional>
#include <string>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/Records/SoldierInfo.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rendering.h"
#include "platform/render/Screen.h"
#include "platform/render/components/Renderer.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace platform;
using namespace support;
using Drawing = GlBackend::Drawing;

// Drawing no more than changed must not show. What moves is drawn over the kept picture put back pixel by
// pixel, with one depth for each pixel where drawing whole has one for each sample, so a pixel on an edge of
// the kept picture that something moving meets comes out a little different: in a battle at level 30, some
// 280 pixels are off by more than 8/255 and 58 by more than 48/255, the most by 141/255. Nothing else may
// differ, so two pictures match when no channel is off by more than kChannelTolerance/255 in more than
// kPixelTolerance pixels. One soldier fewer makes 380 to 670 such pixels, rough edges some 3,000.
constexpr int kChannelTolerance = 48;
constexpr int kPixelTolerance = 128;

std::string Describe(const Screenshot::Difference& difference) {
    return fmt::format("{} pixels off by more than {}/255, and at most by {}/255", difference.PixelsOver,
                       kChannelTolerance, difference.Largest);
}

bool Match(const Screenshot& frugal, const Screenshot& plain) {
    return frugal.Compare(plain, kChannelTolerance).PixelsOver <= kPixelTolerance;
}

// Each fixed scene is drawn no more than changed, as the game draws it, and then whole, all of it smoothed,
// in a window of each shape; a screenshot of each is left.
class Pictures : public GameTest, public testing::WithParamInterface<Vec2Int> {
protected:
    Pictures() {
        UseDisplay();
        Screen::SetSize(GetParam().x, GetParam().y);
    }

    static std::string NameOf(const std::string& scene, const std::string& way) {
        return fmt::format("picture-{}-{}x{}-{}", scene, Screen::Width(), Screen::Height(), way);
    }

    // Draws the scene as it stands, and notes what was drawn.
    Screenshot Draw() {
        m_list = Rendering::DrawFrame();
        return LastPicture();
    }

    // The scene drawn whole, all of it smoothed. The drawing after it starts afresh.
    Screenshot DrawPlain(const std::string& scene) {
        SetDrawing(Drawing::Plain);
        const Screenshot plain = Draw();
        SetDrawing(Drawing::Frugal);
        plain.Save(NameOf(scene, "plain"));
        return plain;
    }

    static void ExpectMatch(const Screenshot& frugal, const Screenshot& plain, const std::string& scene,
                            const std::string& way) {
        const std::string name = NameOf(scene, way);
        frugal.Save(name);
        EXPECT_TRUE(Match(frugal, plain))
            << name << ": " << Describe(frugal.Compare(plain, kChannelTolerance));
    }

    // Expects both a picture drawn no more than changed and the one after it, the same, which is left
    // standing, to match the picture drawn whole.
    void ExpectFrugalAndStandingMatch(const Screenshot& frugal, const std::string& scene) {
        const Screenshot standing = DrawAgain();
        const Screenshot plain = DrawPlain(scene);
        ExpectMatch(frugal, plain, scene, "frugal");
        ExpectMatch(standing, plain, scene, "standing");
    }

    // Draws a picture the same as the last one, which a frugal drawing leaves standing.
    Screenshot DrawAgain() {
        const DrawList last = m_list;
        const Screenshot picture = Draw();
        EXPECT_TRUE(m_list == last) << "the scene changed without a frame";
        return picture;
    }

    // The pass that keeps a picture of its static layer; null when no pass has such a layer.
    const RenderPass* KeepingPass() const {
        const auto pass = std::ranges::find_if(m_list.Passes, [](const RenderPass& each) {
            return !each.StaticMeshes.empty() && each.Background && !each.Meshes.empty();
        });
        return pass == m_list.Passes.end() ? nullptr : &*pass;
    }

    static void StartBattle() {
        EnterMenu({.Energy = 30, .EnergyTime = kStartTime, .Level = kLevel});
        Press("F_StartBtn");
        // Roads from each of the player's towers, then time for soldiers to march along them.
        for (int road = 0; road < 3; ++road) {
            if (const auto attacks = OpenAttacks(); !attacks.empty()) {
                DragBetween(attacks.front().From, attacks.front().To);
            }
            StepSeconds(1);
        }
        StepSeconds(2);
    }

    static constexpr int kLevel = 30;
    // More than a batch of meshes has to stay the same before it is kept with the static layer.
    static constexpr int kPicturesToSettle = 40;

    DrawList m_list;
};

TEST_P(Pictures, TheStartScreenLooksTheSameDrawnOnlyWhereItChanged) {
    Launch();
    ExpectFrugalAndStandingMatch(Draw(), "start");
}

TEST_P(Pictures, ADialogOverTheMenuLooksTheSameDrawnOnlyWhereItChanged) {
    EnterMenu({.Level = kLevel});
    Press("F_TaskBtn");
    ExpectFrugalAndStandingMatch(Draw(), "tasks");
}

// Pictures while soldiers march, enough of them for the towers that stand still to be kept with the
// ground, so that the kept picture is used under moving soldiers; then a picture is left standing.
TEST_P(Pictures, ABattleLooksTheSameDrawnOnlyWhereItChanged) {
    StartBattle();
    Screenshot frugal = Draw();
    ASSERT_NE(KeepingPass(), nullptr) << "nothing in the battle is kept";
    for (int picture = 0; picture < kPicturesToSettle; ++picture) {
        const RenderPass last = *KeepingPass();
        Step(1);
        frugal = Draw();
        ASSERT_NE(KeepingPass(), nullptr);
        EXPECT_TRUE(KeepingPass()->StaticMeshes == last.StaticMeshes) << "the kept ground was drawn anew";
        EXPECT_FALSE(KeepingPass()->Meshes == last.Meshes) << "nothing moved";
    }
    ExpectFrugalAndStandingMatch(frugal, "battle");
}

// Against a picture drawn no more than changed, the comparison sees each fault that it is there to catch.
TEST_P(Pictures, TheComparisonSeesRoughEdgesAMissingSoldierAndATowerMovedByOneCell) {
    StartBattle();
    const Screenshot frugal = Draw();
    SmallGame::Manager& battle = Battle();

    // The soldier farthest from both ends of its road, so that no tower hides it.
    const auto soldiers = battle.World().GetAllEntity<SmallGame::SoldierInfo>();
    ASSERT_FALSE(soldiers.empty());
    const auto soldier = std::ranges::max(soldiers, {}, [&](const auto& each) {
        const Vec3 at = each->transform()->Position();
        return std::min(glm::distance(at, battle.GetTowerCenterPos(each->createTower)),
                        glm::distance(at, battle.GetTowerCenterPos(each->targetTower)));
    });
    // Hidden rather than made inactive, which would start its steps over.
    const auto soldierLooks = soldier->transform()->GetComponentsInChildren<Renderer>();
    ASSERT_FALSE(soldierLooks.empty());
    const Ref<SceneObject> tower = battle.GetTowers().front()->transform();
    const Vec3 towerAt = tower->Position();

    const auto hideSoldier = [&](bool hide) {
        for (const auto& look : soldierLooks) look->SetEnabled(!hide);
    };
    const auto moveTower = [&](bool move) {
        tower->SetPosition(towerAt + (move ? Vec3(0.25f, 0, 0) : Vec3(0)));
    };
    struct Fault {
        std::string Name;
        Drawing Way;
        std::function<void(bool)> Make;  // true to make the fault, false to mend it
    };
    // Drawn no more than changed first, over the ground kept from the picture above, so that a picture
    // left standing by mistake would show too.
    const Fault faults[] = {
        {"no-soldier-frugal", Drawing::Frugal, hideSoldier},
        {"tower-moved-frugal", Drawing::Frugal, moveTower},
        {"no-soldier", Drawing::Plain, hideSoldier},
        {"tower-moved", Drawing::Plain, moveTower},
        {"unsmoothed", Drawing::Unsmoothed, [](bool) {}},
    };
    for (const auto& [name, way, make] : faults) {
        make(true);
        if (way != Drawing::Frugal) SetDrawing(way);
        const Screenshot faulty = Draw();
        make(false);
        faulty.Save(NameOf("battle", name));
        EXPECT_FALSE(Match(frugal, faulty))
            << name << ": " << Describe(frugal.Compare(faulty, kChannelTolerance));
    }
    EXPECT_TRUE(Match(frugal, DrawPlain("mended"))) << "a fault outlived its case";
}

INSTANTIATE_TEST_SUITE_P(Windows, Pictures, testing::Values(Vec2Int(540, 960), Vec2Int(1280, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Game
