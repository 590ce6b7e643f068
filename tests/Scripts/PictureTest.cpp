#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "Scripts/Client.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/Records/LineInfo.h"
#include "Scripts/SmallGame/Display/Records/SkillData.h"
#include "Scripts/SmallGame/Display/Records/SoldierInfo.h"
#include "Scripts/SmallGame/Display/Records/UnitInfo.h"
#include "Scripts/SmallGame/Display/Skill/SmallGameSkillIcon.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rendering.h"
#include "platform/render/Screen.h"
#include "platform/render/components/Renderer.h"
#include "platform/scene/Scene.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace platform;
using namespace support;
using Drawing = GlBackend::Drawing;
using SmallGame::Manager;

constexpr int kTolerance = PictureWatch::kTolerance;
// Drawn without smoothing, a battle has some 3,000 pixels off by more than that on its edges.
constexpr int kRoughEdges = 1000;
// Long enough for the player to win any battle that these sequences win.
constexpr int kLongestFight = 300;

std::string Describe(const Screenshot::Difference& difference) {
    return fmt::format("{} pixels inside a difference, {} off by more than {}/255, at most by {}/255",
                       difference.Interior, difference.PixelsOver, kTolerance, difference.Largest);
}

// Drawing no more than changed must not show. Where the kept depth, one sample for each pixel, meets an edge
// of something moving, a seam a pixel wide comes out a little different from drawing whole; anything else
// that differs, the smallest soldier included, is a patch, so two pictures match when their difference at
// kTolerance/255 has no interior.
bool Match(const Screenshot& one, const Screenshot& other) {
    return one.Compare(other, kTolerance).Interior == 0;
}

// Real sequences of play through the pointer, in a window of each shape. Every frame is drawn by the
// window's own back end no more than changed, as the window loop draws it, and every few pictures are held
// against the same list drawn whole by a twin, for what they show and for how smooth their edges are;
// screenshots of the first few mismatches are left.
class Pictures : public GameTest, public testing::WithParamInterface<Vec2Int> {
protected:
    Pictures() {
        UseDisplay();
        Screen::SetSize(GetParam().x, GetParam().y);
    }

    void TearDown() override {
        if (!m_watch) return;
        EXPECT_GT(m_watch->Compared(), 10);
        EXPECT_TRUE(m_watch->Mismatches().empty()) << m_watch->Report();
        EXPECT_TRUE(m_watch->LookHolds()) << m_watch->LookReport();
        fmt::print("{}\n", m_watch->LookReport());
    }

    // "picture-<test>-<width>x<height>-<what>".
    static std::string NameOf(const std::string& what) {
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(test, '/', '-');
        return fmt::format("picture-{}-{}", test, what);
    }

    // Pictures from now on are compared, every `every`th.
    void Watch(int every) { m_watch = &WatchPictures(NameOf("at"), every); }

    void Stage(std::string stage) {
        if (m_watch) m_watch->SetStage(std::move(stage));
    }

    // Saves what the player sees now, for a person to look at.
    void Keep(const std::string& what) const { LastPicture().Save(NameOf(what)); }

    // With every skill and the means to cast them.
    static UserData Veteran(int level) {
        UserData record{.Gold = 5000, .Energy = 30, .EnergyTime = kStartTime, .Level = level};
        for (int skill = 101; skill <= 105; ++skill) record.SkillData.SkillList.push_back({skill, 1});
        return record;
    }

    static bool IsOver() { return Client::Instance()->IsOver; }

    // Each tower of the camp, or of all the others.
    static std::vector<Vec2> TowersOf(bool own) {
        std::vector<Vec2> towers;
        for (const auto& tower : Battle().GetTowers()) {
            if (Manager::IsSelf(tower->info->campID) == own) towers.push_back(ScreenPointOf(*tower));
        }
        return towers;
    }

    static bool IsCoolingDown() { return !Battle().World().GetAllEntity<SmallGame::SkillCoolDown>().empty(); }

    // Drags the next skill of the bar onto a tower, the enemy's and the player's by turns. A miss costs
    // nothing; a cast cools every skill down.
    void CastSkill() {
        const auto icons = Scene::FindAll<SmallGame::SmallGameSkillIcon>();
        if (icons.empty() || IsCoolingDown()) return;
        const std::vector<Vec2> targets = TowersOf(m_tries % 2 == 1);
        if (targets.empty()) return;
        DragBetween(ScreenCenterOf(icons[m_tries % icons.size()]->Object()), targets.front());
        ++m_tries;
        m_casts += IsCoolingDown() ? 1 : 0;
    }

    static std::vector<SmallGame::LineInfo*> OwnRoads() {
        std::vector<SmallGame::LineInfo*> roads;
        for (const auto& line : Battle().World().GetAllEntity<SmallGame::LineInfo>()) {
            const SmallGame::LineData& road = line->info;
            if (road.type == SmallGame::LineType::Tower && Manager::IsSelf(road.startTower->campID))
                roads.push_back(&*line);
        }
        return roads;
    }

    // Swipes across the middle of one of the player's roads, which must be there, and waits for it to go.
    static void CutARoad() {
        const auto roads = OwnRoads();
        ASSERT_FALSE(roads.empty());
        const Vec2 from(Battle().WorldToScreenPos(roads.front()->startPos));
        const Vec2 to(Battle().WorldToScreenPos(roads.front()->endPos));
        const Vec2 along = glm::normalize(to - from);
        const Vec2 across = Vec2(-along.y, along.x) * 0.05f * static_cast<float>(Screen::Width());
        DragBetween((from + to) / 2.0f - across, (from + to) / 2.0f + across);
        StepSeconds(0.5);
        EXPECT_LT(OwnRoads().size(), roads.size()) << "no road was cut";
    }

    // Lays roads and casts skills for so long, or until the battle is over.
    void Fight(double seconds) {
        for (int second = 0; second < seconds && !IsOver(); ++second) {
            if (const auto attacks = OpenAttacks(); !attacks.empty()) {
                DragBetween(attacks[second % attacks.size()].From, attacks[second % attacks.size()].To);
            }
            if (second % 3 == 1) CastSkill();
            StepSeconds(1);
        }
    }

    void StartBattle(int level, int every = kEvery) {
        StartBattle(level, [this, every] { Watch(every); });
    }

    // With the watch that `watch` sets up.
    void StartBattle(int level, const std::function<void()>& watch) {
        EnterMenu(Veteran(level));
        watch();
        Stage("menu");
        StepSeconds(0.5);
        Press("F_StartBtn");
        Stage("battle");
    }

    // The first seconds of a battle at speed: roads laid and one of them cut, and skills cast.
    void PlayTheOpening(int level, int every = kEvery) {
        StartBattle(level, every);
        Press("F_SpeedBtn");
        Fight(4);
        CutARoad();
        Fight(2);
        EXPECT_GT(m_casts, 0) << "no skill was cast";
        Keep("battle");
    }

    void ShowResult(const std::string& view) {
        Stage("result");
        StepSeconds(1.5);
        ASSERT_TRUE(IsShown(view));
        Keep("result");
    }

    static constexpr int kEvery = 4;
    PictureWatch* m_watch = nullptr;
    std::size_t m_tries = 0;
    int m_casts = 0;
};

TEST_P(Pictures, AWonBattleAtASmallLevelMatchesDrawnWhole) {
    PlayTheOpening(1);
    WinBattle();
    ShowResult("F_Success");
    Press("F_ComfirmBtn");
    Stage("menu");
    StepSeconds(1);
}

// At this level the opponent's towers grow faster than the player can fight, but losing them all takes
// longer than is worth drawing: past a cap the battle is given up, as losing it would end it.
TEST_P(Pictures, ALostBattleAtALargeLevelMatchesDrawnWhole) {
    PlayTheOpening(300);
    for (int second = 0; second < 4 && !IsOver(); ++second) StepSeconds(1);
    if (!IsOver()) Client::Instance()->OnGameOver(false);
    ShowResult("F_Faild");
}

TEST_P(Pictures, DialogsOverTheMenuAndABattleMatchDrawnWhole) {
    EnterMenu(Veteran(4));
    Watch(2);
    for (const std::string dialog : {"Task", "Setting", "Skill"}) {
        Stage(dialog + " over the menu");
        Press(fmt::format("F_{}Btn", dialog));
        StepSeconds(0.5);
        if (dialog == "Task") Keep("tasks");
        Press(fmt::format("{}Panel/F_CloseBtn", dialog));
        StepSeconds(0.5);
    }
    Stage("battle");
    Press("F_StartBtn");
    Fight(3);
    Stage("settings over the battle");
    Press("F_SettingBtn");
    StepSeconds(1);
    Keep("settings");
    Press("SettingPanel/F_CloseBtn");
    Stage("battle");
    StepSeconds(1);
}

TEST_P(Pictures, AWindowResizedMidBattleMatchesDrawnWhole) {
    StartBattle(30);
    Fight(3);
    for (const Vec2Int& size : {Vec2Int(GetParam().y, GetParam().x), Vec2Int(720, 1280), GetParam()}) {
        Stage(fmt::format("battle at {}x{}", size.x, size.y));
        Screen::SetSize(size.x, size.y);
        Fight(2);
    }
}

// The menu left alone, and a battle held still for longer than a batch takes to settle, then changed
// where it was kept: a dialog over it, and then everything moves again.
TEST_P(Pictures, StillnessThenAChangeMatchesDrawnWhole) {
    EnterMenu(Veteran(30));
    Watch(kEvery);
    Stage("the menu left alone");
    StepSeconds(1);
    Stage("tasks over the still menu");
    Press("F_TaskBtn");
    Press("TaskPanel/F_CloseBtn");
    Stage("battle");
    Press("F_StartBtn");
    Fight(4);
    Stage("battle held still");
    Client::Instance()->SetPause(true);
    StepSeconds(1);
    Stage("settings over the still battle");
    Press("F_SettingBtn");
    Press("SettingPanel/F_CloseBtn");
    StepSeconds(0.5);
    Stage("battle moving again");
    Client::Instance()->SetPause(false);
    Fight(3);
}

// A new player's first battle is guided, and starts held still under a tip.
TEST_P(Pictures, ANewPlayersFirstBattleMatchesDrawnWhole) {
    Watch(kEvery);
    Stage("start");
    Launch();
    Stage("login");
    LogIn();
    Stage("tip over the still battle");
    StepSeconds(1);
    Keep("tip");
    Press("F_Ok");
    Stage("guided battle");
    WinBattle();
    ShowResult("F_Success");
}

// Pictures drawn whole while the game is played, and others made faulty as drawing for less could get them
// wrong: the measure sees each fault, and lets seams pass.
TEST_P(Pictures, TheMeasureSeesARingLeftBehindAStaleSquareAndAMissingSoldierButNotASeam) {
    EnterMenu(Veteran(30));
    PlainTwin twin;
    const auto drawPlain = [&] { return twin.Draw(Rendering::DrawFrame()); };
    const Screenshot menu = drawPlain();
    Press("F_TaskBtn");
    const Screenshot tasks = drawPlain();
    const Vec2Int middle = Vec2Int(ScreenCenterOf("TaskPanel")) / 32 * 32;
    Press("TaskPanel/F_CloseBtn");

    Press("F_StartBtn");
    Fight(3);
    StepSeconds(2);
    // A selection ring about the player's tower, and the picture after it vanished.
    const Vec2 tower = TowersOf(true).front();
    TapAt(tower);
    ASSERT_TRUE(IsShown("F_Click"));
    const Screenshot ring = drawPlain();
    RequireUi("F_Click").SetActive(false);
    const Screenshot battle = drawPlain();
    const float ringSide = 0.3f * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    const Rect aroundTower{tower.x - ringSide / 2, tower.y - ringSide / 2, ringSide, ringSide};

    // The soldier farthest from both ends of its road, so that no tower hides it, hidden rather than made
    // inactive, which would start its steps over; and a tower moved by one cell.
    Manager& manager = Battle();
    const auto soldiers = manager.World().GetAllEntity<SmallGame::SoldierInfo>();
    ASSERT_FALSE(soldiers.empty());
    const auto soldier = std::ranges::max(soldiers, {}, [&](const auto& each) {
        const Vec3 at = each->transform()->Position();
        return std::min(glm::distance(at, manager.GetTowerCenterPos(each->createTower)),
                        glm::distance(at, manager.GetTowerCenterPos(each->targetTower)));
    });
    const auto drawPlainWithout = [&](const auto& looks) {
        for (const auto& look : looks) look->SetEnabled(false);
        const Screenshot picture = drawPlain();
        for (const auto& look : looks) look->SetEnabled(true);
        return picture;
    };
    const Screenshot noSoldier = drawPlainWithout(soldier->transform()->GetComponentsInChildren<Renderer>());
    const Ref<SceneObject> moved = manager.GetTowers().front()->transform();
    moved->SetPosition(moved->Position() + Vec3(0.25f, 0, 0));
    const Screenshot towerMoved = drawPlain();
    moved->SetPosition(moved->Position() - Vec3(0.25f, 0, 0));

    const auto line = [](Vec2Int from, int length, bool across) {
        return Rect{static_cast<float>(from.x), static_cast<float>(from.y), across ? 1.0f : length,
                    across ? length : 1.0f};
    };
    const struct {
        std::string Name;
        const Screenshot& Right;
        Screenshot Faulty;
        bool IsFault;
    } cases[] = {
        {"ring-left-behind", battle, battle.Pasted(ring, aroundTower), true},
        {"ui-square-not-drawn", tasks,
         tasks.Pasted(menu, {static_cast<float>(middle.x), static_cast<float>(middle.y), 32, 32}), true},
        {"soldier-missing", battle, noSoldier, true},
        {"tower-moved", battle, towerMoved, true},
        {"seams", tasks,
         tasks.Pasted(menu, line(middle - Vec2Int(96, 0), 192, false))
             .Pasted(menu, line(middle - Vec2Int(0, 96), 192, true)),
         false},
    };
    for (const auto& [name, right, faulty, isFault] : cases) {
        SCOPED_TRACE(name);
        const Screenshot::Difference difference = faulty.Compare(right, kTolerance);
        EXPECT_GT(difference.PixelsOver, 20) << "the case shows nothing to see";
        EXPECT_EQ(Match(faulty, right), !isFault) << Describe(difference);
        faulty.DifferenceMask(right, kTolerance).Save(NameOf(name));
    }

    // Rough edges are seams too, but everywhere: they are seen by their number.
    const Screenshot rough = twin.Draw(Rendering::DrawFrame(), Drawing::Unsmoothed);
    EXPECT_GT(rough.Compare(drawPlain(), kTolerance).PixelsOver, kRoughEdges) << "the edges are smoothed";
}

// The look measure holds the frugal drawing to a share of how rough the edges of a picture drawn without
// smoothing are. Given that drawing itself over real play, it must fail over all and in its roughest picture.
TEST_P(Pictures, TheLookMeasureFailsABattleDrawnWithoutSmoothing) {
    PictureWatch* unsmoothed = nullptr;
    StartBattle(30, [&] { unsmoothed = &WatchPictures(NameOf("unsmoothed"), kEvery, Drawing::Unsmoothed); });
    Fight(3);
    const PictureWatch::Look all = unsmoothed->LookOverAll();
    EXPECT_FALSE(unsmoothed->LookHolds()) << unsmoothed->LookReport();
    EXPECT_GT(all.Watched * PictureWatch::kMostRoughOverAll, all.Unsmoothed) << unsmoothed->LookReport();
    const std::optional<PictureWatch::Look> roughest = unsmoothed->RoughestLook();
    ASSERT_TRUE(roughest) << "no picture is rough enough to be held to the look on its own";
    EXPECT_GT(roughest->Watched * PictureWatch::kMostRoughInOne, roughest->Unsmoothed)
        << unsmoothed->LookReport();
}

const auto kNameOfSize = [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); };

INSTANTIATE_TEST_SUITE_P(Windows, Pictures, testing::Values(Vec2Int(540, 960), Vec2Int(1280, 720)),
                         kNameOfSize);

// The longest sequences, in the largest window only.
class LargePictures : public Pictures {};

// Nine towers against three opponents, taken one by one while soldiers die about them, and the result over
// them. A picture of this size takes several times as long to compare as to play, and the battle runs for a
// minute, so only every eighth is: with every sixth, the sanitizers' build took nine of the fifteen minutes a
// test may take.
TEST_P(LargePictures, AWonBattleAtALargeLevelMatchesDrawnWhole) {
    PlayTheOpening(212, 8);
    Fight(kLongestFight);
    ShowResult("F_Success");
}

INSTANTIATE_TEST_SUITE_P(Windows, LargePictures, testing::Values(Vec2Int(1920, 1080)), kNameOfSize);

}  // namespace
}  // namespace Game
