/*
 * Runs the game from start-up to the result of a battle. `OnStart` leads through `Init` to the
 * `RunStartUp` routine, which reads configuration and player data, opens the panels and loads the
 * battle; a failure on that path ends the program. Afterwards `OnUpdate` steps the simulation and
 * then the game's manager while `IsPuase` and `IsOver` are both false. `LoadLevel` prepares a
 * level, `StartGame` lets it run, and `OnGameOver` stops it, books the outcome and shows the
 * result. `LoadGame` must come before loading or stepping a level, since it makes the objects that
 * these use.
 */
#include "Scripts/Client.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "FrameWork/Runtime/Log.h"
#include "FrameWork/Runtime/PlatformHelper.h"
#include "FrameWork/Runtime/UI/UIManager.h"
#include "Scripts/Ads/AdManager.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Config/Gen/SerializationError.h"
#include "Scripts/Data/Data.h"
#include "Scripts/Data/Saturate.h"
#include "Scripts/GameManager.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/StartUp/SmallGameServer.h"
#include "Scripts/SmallGame/Display/GameData.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/Panel/AutoTipPanel.h"
#include "Scripts/SmallGame/Display/Panel/GamePanel.h"
#include "Scripts/SmallGame/Display/Panel/MainPanel.h"
#include "Scripts/SmallGame/Display/Panel/ResultPanel.h"
#include "Scripts/SmallGame/Display/Panel/SmallGameTipPanel.h"
#include "Scripts/SmallGame/Display/Panel/SplashPanel.h"
#include "Scripts/SmallGame/Display/View/SmallGameInfoCanvas.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Frame.h"
#include "platform/scene/resources/ResourceLibrary.h"

namespace Game {

using namespace platform;
using cfg::task::EConditionType;
using SmallGame::Contexs;

namespace {

constexpr int kFrameRate = 60;
constexpr float kSlowMotionScale = 0.6f;

// Speeds 2 and 3 give the scales 1.5 and 2. Other numbers give 1, so an unexpected speed cannot
// stop the clock.
float TimeScaleOf(int speed) {
    if (speed == 3) return 2;
    return speed == 2 ? 1.5f : 1;
}

// Searches for the highest id, so the rows need not be sorted. The result is at least 0, even for
// an empty table.
int LastLevel() {
    int last = 0;
    for (const auto& row : Config::Table().TowerGameLevelAsset().DataList()) last = std::max(last, row.Id);
    return last;
}

// The game cannot go on without any of the panels that the client opens itself.
template <class T>
Task<Ref<T>> ShowRequired() {
    const Ref<T> panel = co_await UIManager::Instance().Show<T>();
    // Thrown into the awaiting routine, so during start-up it reaches `RunStartUp` and ends the
    // program.
    if (!panel) throw ResourceError(fmt::format("UIPanel/{}: there is no such panel", TypeOf<T>().Name));
    co_return panel;
}

// The scene and the object world log what their callbacks throw and carry on, which at start-up would leave
// the player with half a game.
class ExceptionWatch : public Tracked {
public:
    ExceptionWatch() { platform::Log::Feed().Add({this, &ExceptionWatch::Note}); }
    bool HasSeenOne() const { return m_hasSeenOne; }

private:
    // The flag only ever goes from false to true, so later harmless messages do not hide an
    // earlier exception.
    void Note(const LogMessage& message) { m_hasSeenOne |= message.Level == LogLevel::Exception; }

    bool m_hasSeenOne = false;
};

void FailStartUp(std::string_view reason) {
    Log::Error(fmt::format("The game cannot start: {}", reason));
    platform::Frame::RequestQuit(EXIT_FAILURE);
}

}  // namespace

void Client::Init() {
    StartRoutine(RunStartUp());
}

void Client::LoadGame() {
    _Game = std::make_shared<SmallGame::GameData>(0);
    SmallGame::Manager& manager = _Game->Manager();
    manager.CreateScene(Vec3(0), "", "");
    m_playFeature = std::make_shared<SmallGame::SmallGameServer>();
    m_infoCanvas = manager.World().UniqueData<SmallGame::Helper>().infoCanvas;
    manager.World().CreateEntity(std::make_shared<SmallGame::FingerData>());
    manager.World().CreateEntity(std::make_shared<SmallGame::AiData>());
    LoadCurLevel();
    // `LoadLevel` keeps the same `_Game`, so this one subscription also covers the levels loaded
    // later.
    manager.GameOverEvent.Add({this, &Client::OnGameOver});
}

void Client::LoadLevel(int level, bool) {
    // The old run is cleared before its level is replaced, and the new run is set up only once the
    // new level exists.
    m_playFeature->Clear();
    // With a highest id of 120, level 125 loads 120 and level -1 loads 0. `LastLevel` is never
    // negative, so the bounds are in the order that `clamp` requires.
    _Game->Manager().CreateLevel(std::clamp(level, 0, LastLevel()));
    m_playFeature->Init();
    SmallGame::IntentExtension::LevelData(Contexs::Server().Intent()).Speed = 1;
}

void Client::LoadCurLevel() {
    LoadLevel(Data::UserData().Level, false);
}

bool Client::HasLevelToPlay() {
    // The lower of the two limits counts: with a `MaxLevel` of 300 and rows up to 120, level 121
    // has nothing to play. `LoadLevel` would still take 121 as 120, so this check is what keeps
    // the last level from being started again.
    return Data::UserData().Level <= std::min(Config::MaxLevel(), LastLevel());
}

void Client::StartGame() {
    // Leaves both flags as they are, so a battle that has ended stays still.
    if (!HasLevelToPlay()) return;
    UserData& record = Data::UserData();
    if (record.Level >= Config::EnergyStartLevel()) {
        Data::ChangeEnergy(-1);
        Data::TriggerTask(EConditionType::UseEnergy, 1);
    }
    AddSaturating(record.FightCount, 1);
    if (m_infoCanvas) m_infoCanvas->RefreshAll();
    IsPuase = false;
    IsOver = false;
}

void Client::PlayGame() {
    // Loaded first, because `StartGame` releases whichever run is in place.
    LoadCurLevel();
    StartGame();
}

void Client::OnGameOver(bool ret) {
    // Set before the result routine starts, so `OnUpdate` no longer steps the battle while the
    // panel is opening.
    IsOver = true;
    UserData& record = Data::UserData();
    // `FightCount` gathers the starts since the last win, and `SuccessCount` the wins in a row:
    // from 0, two wins and a loss take the latter through 1 and 2 back to 0.
    if (ret) {
        record.FightCount = 0;
        Data::TriggerTask(EConditionType::PassLevel, 1);
        AddSaturating(record.SuccessCount, 1);
        Data::UnlockNextLevel();
    } else {
        record.SuccessCount = 0;
    }
    StartRoutine(ShowResult(ret));
}

// Leaves `GameSpeed` alone, so the end of slow motion can restore it: at speed 2 the scale goes
// from 1.5 to 0.6 and back. An int argument picks the other overload, so `ChangeSpeed(1)` means
// normal speed and not slow motion.
void Client::ChangeSpeed(bool isSlow) {
    Time::SetScale(isSlow ? kSlowMotionScale : TimeScaleOf(GameSpeed));
}

void Client::ChangeSpeed(int speed) {
    GameSpeed = speed;
    Time::SetScale(TimeScaleOf(speed));
}

void Client::ChangeCreateBuff(float buff) {
    SmallGame::IntentExtension::Buff(Contexs::Server().Intent()).CreateBuff = buff;
}

void Client::OnStart() {
    // `OnUpdate` uses `m_playFeature` and `_Game` unchecked, and both are null until `LoadGame`,
    // so the battle is held until `StartGame`.
    IsPuase = true;
    Time::SetTargetFrameRate(kFrameRate);
    Init();
}

void Client::OnUpdate() {
    if (IsPuase || IsOver) return;
    m_playFeature->Update();
    _Game->Manager().Update();
}

Routine Client::RunStartUp() {
    // Has to exist before `StartUp` runs. An exception that was logged and swallowed on the way
    // never reaches the catch blocks below, so the watch is asked once the routine has finished.
    ExceptionWatch watch;
    try {
        co_await StartUp();
        if (watch.HasSeenOne()) FailStartUp("see the errors above");
    } catch (const cfg::SerializationError& error) {
        FailStartUp("malformed " + error.Where());
    } catch (const std::exception& error) {
        FailStartUp(error.what());
    } catch (...) {
        FailStartUp("a failure of unknown kind");
    }
}

Routine Client::StartUp() {
    PlatformHelper::InitPlatformInfo();
    Config::Init();
    Data::Init();
    GameManager::Instance()->Init();

    co_await UIManager::Instance().InitRoot();
    // Nothing waits for the login: the start panel covers what follows until the player may come in.
    co_await ShowRequired<SplashPanel>();
    AdManager::InitAd();

    ChangeSpeed(1);
    // Needs the configuration and the player data read above, because it loads the player's
    // current level from the level table.
    LoadGame();
    co_await ShowRequired<MainPanel>();
    co_await ShowRequired<AutoTipPanel>();
    if (Data::UserData().Level == 0) co_await StartFirstBattle();
}

Routine Client::StartFirstBattle() {
    UIManager::Instance().Close<MainPanel>();
    co_await ShowRequired<GamePanel>();
    // `LoadGame` has already loaded the level, so only the start is left to do.
    StartGame();
    co_await ShowRequired<SmallGameTipPanel>();
}

Routine Client::ShowResult(bool isWin) {
    const Ref<ResultPanel> panel = co_await ShowRequired<ResultPanel>();
    panel->SetResult(isWin);
    if (m_infoCanvas) m_infoCanvas->ClearTowerIcon();
}

}  // namespace Game
