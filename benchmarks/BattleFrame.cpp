/*
 * Plays a crowded battle, with simulation, display and drawing in one process, and times whole
 * frames of it. CrowdedBattle registers the types and loads the config before it creates the
 * level, starts the server and links the roads. PlayFrame then tops up the soldiers, updates the
 * server and then the manager, steps the scene and draws. Both benchmarks play untimed frames
 * first, so that filling the field is not measured.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Scripts/Config/Config.h"
#include "Scripts/GameTypes.h"
#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/InputOrder.h"
#include "Scripts/SmallGame/Battle/StartUp/SmallGameServer.h"
#include "Scripts/SmallGame/Battle/System/CreateInitSystem.h"
#include "Scripts/SmallGame/Battle/Utils/SoldierUtils.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/Platform.h"
#include "platform/core/Runtime.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Frame.h"
#include "support/desktop/OffscreenDisplay.h"

namespace {

using namespace platform;
using namespace SmallGame;

// Thirty towers of all kinds, a column of them for each camp, with a road from each to the next in its
// column. Soldiers who arrive are replaced, so the frames include births and removals.
class CrowdedBattle {
public:
    static constexpr int kSoldiers = 500;

    CrowdedBattle() {
        RegisterPlatform();
        Game::RegisterGameTypes();
        Config::Init();
        CreateInitSystem::SetIsOpenAllLine(true);

        m_manager.Init(0);
        m_manager.CreateScene({}, "", "");
        m_manager.World().CreateEntity(std::make_shared<FingerData>());
        m_manager.World().CreateEntity(std::make_shared<AiData>());
        m_manager.CreateLevel(Level());
        m_server.Init();
        m_manager.RebuildTowerLevelIcon();
        // Adding kCamps to an id gives the tower one row up in the same column: 1 leads to 6, and
        // 25 to 30. The last row has no road onward, hence kRoads is 25.
        for (int id = 1; id <= kRoads; ++id)
            InputOrder::Link(std::to_string(id), std::to_string(id + kCamps));
    }

    const DrawList& PlayFrame() {
        while (Soldiers() < kSoldiers) AddSoldier();
        m_server.Update();
        m_manager.Update();
        platform::Frame::Step(1.0 / 60);
        return Rendering::DrawFrame();
    }

    int SoldiersShown() { return m_manager.SoldierRoot()->ChildCount(); }

private:
    static constexpr int kCamps = 5;
    static constexpr int kTowers = 30;
    static constexpr int kRoads = kTowers - kCamps;

    static GameContex& Contex() { return Contexs::Server().Game(); }
    static int Soldiers() {
        return ContexExtension::GetCurGameTypeEntity(Contex(), SmallGameType::Soldier).Count();
    }

    static std::shared_ptr<LevelData> Level() {
        auto level = std::make_shared<LevelData>();
        for (int i = 0; i < kTowers; ++i) {
            UnitData& tower =
                *level->units.emplace_back(std::make_shared<UnitData>(1 + i % UnitID::TowerMaster));
            // For i = 7 the cell is {3, 2, 0} and the camp 3: the remainder by kCamps picks the
            // column and the camp, the quotient the row.
            tower.cell = {i % kCamps * 2 - 1, i / kCamps * 3 - 1, 0};
            tower.campID = 1 + i % kCamps;
            tower.level = 45;
        }
        return level;
    }

    // The roads take turns, and each round begins a little further along them.
    void AddSoldier() {
        const int id = 1 + m_added % kRoads;
        // Uses the same m_added as the road above, so the increment must stay in this later line.
        // With m_added at 26 the road is 2 and the progress 26 / 500 = 0.052. It stays below 1, so
        // nobody starts at the target.
        const float progress = static_cast<float>(m_added++ % kSoldiers) / kSoldiers;
        const std::string from = std::to_string(id);
        const std::string to = std::to_string(id + kCamps);
        const Vec3 target = m_manager.GetTowerCenterPos(to);
        const std::shared_ptr<UnitData> tower = m_manager.FindTower(from)->info;

        GameEntity& soldier = SoldierUtils::CreateSoldier(Contex(), tower->unitID, tower->campID);
        Contex().GetInfo(soldier).Unit = tower;
        SoldierUtils::SetSoldierRoad(soldier, glm::mix(m_manager.GetTowerCenterPos(from), target, progress),
                                     target, from, to);
    }

    // Declared first, so it is constructed before the manager and the server and destroyed after
    // them.
    Runtime m_runtime;
    Manager m_manager;
    SmallGameServer m_server;
    int m_added = 0;
};

// One frame, from the simulation to the finished draw list: everything but the graphics driver.
void BattleFrame(benchmark::State& state) {
    CrowdedBattle battle;
    // The first of these frames adds all 500 soldiers; the 120 together play two seconds of scene
    // time.
    for (int frame = 0; frame < 120; ++frame) battle.PlayFrame();

    std::size_t drawCalls = 0;
    // Keeps the highest count of the timed frames, as it can change from one to the next.
    for ([[maybe_unused]] auto _ : state) drawCalls = std::max(drawCalls, battle.PlayFrame().DrawCalls());
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["soldiers"] = battle.SoldiersShown();
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond);

// The same frame down to its anti-aliased pixels at 540 x 960, which measures the graphics driver too.
void BattleFrameDrawn(benchmark::State& state) {
    CrowdedBattle battle;
    const support::OffscreenDisplay display;
    for (int frame = 0; frame < 30; ++frame) battle.PlayFrame();

    for ([[maybe_unused]] auto _ : state) {
        battle.PlayFrame();
        benchmark::DoNotOptimize(display.LastPicture());
    }
}
// Real time, because work done outside the calling thread would not show in its processor time.
BENCHMARK(BattleFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
