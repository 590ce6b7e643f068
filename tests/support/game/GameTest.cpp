/*
 * Plays the game by tapping and dragging while frames are stepped by hand. The preparing functions
 * write a record, settings or a level table; `Launch` then loads the main scene, and `Press` steps
 * on after each tap so that the next one meets a settled screen. Battles run in steps of one
 * second, in which `OpenAttacks` reads the live towers and turns each permitted link into a stroke
 * for `WinBattle` to drag.
 */
#include "support/game/GameTest.h"

#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Scripts/Client.h"
#include "Scripts/Data/Data.h"
#include "Scripts/GameTypes.h"
#include "Scripts/SmallGame/Display/GameData.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/types/RecordJson.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/services/LocalVideo.h"
#include "platform/storage/Preferences.h"

namespace support {

using namespace platform;
using Game::Client;
using SmallGame::Manager;

namespace {

// Longer than a button's click interval, a video's load and the gate's answer.
constexpr double kSettleSeconds = 0.4;
// Counted in stepped seconds. It bounds both battle loops, so a battle without an end fails in
// `RequireResult` instead of hanging the test.
constexpr int kLongestBattleSeconds = 600;

// One unit in the brace notation of the `datas` column. Doubled braces leave fmt as single ones,
// so camp 1, level 40, row 4 gives "campID=1,level=40,cell={x=3,y=4,z=0}".
std::string TowerText(int camp, int level, int row) {
    return fmt::format(
        "{{ID=0,unitID=1,campID={},level={},cell={{x=3,y={},z=0}},rotation={{x=0,y=0,z=0}},"
        "localPos={{x=0,y=0,z=0}},scale={{x=1,y=1,z=1}},info=0}}",
        camp, level, row);
}

// The loops also stop at the time limit and on the opposite result, so the panel itself has to be
// looked for.
void RequireResult(std::string_view view) {
    if (!IsShown(view)) throw std::runtime_error(fmt::format("The battle did not end in {}", view));
}

}  // namespace

void GameTest::StoreRecord(const Game::UserData& record) {
    Preferences::SetString(Game::Data::UserDataKey, ToJson(record));
}

void GameTest::StoreSettings(std::string_view json) const {
    WriteFile(DataFolder() / "settings.json", json);
}

void GameTest::UseLevels(const std::vector<Odds>& levels) {
    std::vector<std::string> rows;
    for (const Odds odds : levels) {
        const bool isEasy = odds == Odds::Easy;
        // `rows.size()` is read before the push, so the ids run 0, 1, 2. Easy sets level 40
        // against a neutral tower of level 1, Hopeless level 1 against camp 2 at level 50.
        rows.push_back(fmt::format(R"({{"id": {}, "datas": "{{{},{}}}", "towerNum": 2, "selfNum": 1}})",
                                   rows.size(), TowerText(1, isEasy ? 40 : 1, 4),
                                   TowerText(isEasy ? 0 : 2, isEasy ? 1 : 50, 8)));
    }
    WriteResource("Config/tower_game_levelasset.json", fmt::format("[{}]", fmt::join(rows, ",")));
}

void GameTest::Launch() {
    Game::RegisterGameTypes();
    Scene::Load("Main");
    StepSeconds(kSettleSeconds);
}

void GameTest::Relaunch() {
    platform::Frame::Quit();
    // The watch was made from the display, so it goes first. Afterwards `Capture` throws until
    // `UseDisplay` is called again.
    m_watch.reset();
    m_display.reset();
    RestartRuntime();
    Launch();
}

void GameTest::LogIn() {
    Press("F_TapLoginBtn");
}

void GameTest::EnterMenu(Game::UserData record) {
    StoreRecord(record);
    Launch();
    LogIn();
}

void GameTest::Press(std::string_view path) {
    if (!IsReachable(path)) throw std::runtime_error(fmt::format("\"{}\" is covered", path));
    Tap(path);
    StepSeconds(kSettleSeconds);
}

void GameTest::WatchVideo() {
    StepSeconds(LocalVideo::kSeconds);
    Press("VideoCloseBtn");
}

Manager& GameTest::Battle() {
    return Client::Instance()->GetGame()->Manager();
}

Vec2 GameTest::ScreenPointOf(const SmallGame::UnitInfo& tower) {
    return Battle().WorldToScreenPos(Manager::GetTowerCenterPos(tower));
}

Rect GameTest::TowerScreenRect(const SmallGame::UnitInfo& tower) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    // Projects every corner of the box, since the camera decides which of them end up outermost.
    for (const Vec3& corner : tower.transform()->GetComponent<BoxCollider>()->WorldBox().Corners()) {
        const Vec2 screen(Battle().WorldToScreenPos(corner));
        min = glm::min(min, screen);
        max = glm::max(max, screen);
    }
    return Rect::FromCorners(min, max);
}

std::vector<Stroke> GameTest::OpenAttacks() {
    std::vector<Stroke> attacks;
    const auto towers = Battle().GetTowers();
    for (const auto& from : towers) {
        for (const auto& to : towers) {
            // Neutral towers are targets too: the only question is whether the camp is the
            // player's.
            const bool isAttack = Manager::IsSelf(from->info->campID) && !Manager::IsSelf(to->info->campID);
            if (isAttack && Battle().IsCanLink(*from->info, *to->info))
                attacks.push_back({ScreenPointOf(*from), ScreenPointOf(*to)});
        }
    }
    return attacks;
}

void GameTest::WinBattle() {
    for (int second = 0; second < kLongestBattleSeconds && !Client::Instance()->IsOver; ++second) {
        // The list is read anew each second, because links and camps change as the battle goes on.
        // One stroke a second is dragged; with none open, time just passes.
        if (const auto attacks = OpenAttacks(); !attacks.empty()) DragBetween(attacks[0].From, attacks[0].To);
        StepSeconds(1);
    }
    RequireResult("F_Success");
}

void GameTest::LoseBattle() {
    for (int second = 0; second < kLongestBattleSeconds && !Client::Instance()->IsOver; ++second)
        StepSeconds(1);
    RequireResult("F_Faild");
}

}  // namespace support
