#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/IntentUnit/NullBattleDisplay.h"
#include "Scripts/SmallGame/Battle/StartUp/SmallGameServer.h"
#include "Scripts/SmallGame/Battle/System/CreateInitSystem.h"
#include "Scripts/SmallGame/Battle/Utils/SoldierUtils.h"
#include "Scripts/SmallGame/Fix/UnitData.h"
#include "platform/core/Runtime.h"

namespace {

using namespace SmallGame;

// Roads between a tower of the player and one of an opponent, each with ten soldiers of either camp marching
// toward the others. Rewind puts them back long before they meet, so nobody is born or removed.
class MarchingBattle {
public:
    static constexpr int kTicksBetweenRewinds = 1000;

    explicit MarchingBattle(int soldiers) {
        Config::Table().TowerGameTowerAsset().Init();
        CreateInitSystem::SetIsOpenAllLine(true);
        const int roads = (soldiers + kSoldiersPerRoad - 1) / kSoldiersPerRoad;
        for (int road = 0; road < roads; ++road) {
            AddTower(kPlayerCamp, {road, 0, 0});
            AddTower(kPlayerCamp + 1, {road, 0, kRoadLength});
        }
        Level().manager = m_display;
        m_server.Init(SoldierViews::None);

        // In waves over all roads, as towers make them, so that the soldiers of a road do not lie side by
        // side.
        for (int wave = 0; wave < kSoldiersPerRoad / 2; ++wave) {
            for (int road = 0; road * kSoldiersPerRoad + 2 * wave < soldiers; ++road) {
                AddSoldier(2 * road + 1, 2 * road + 2, wave);
                AddSoldier(2 * road + 2, 2 * road + 1, wave);
            }
        }
        Rewind();
    }

    void Tick() { m_server.Feature()->ServerFeatureUpdate(); }

    void Rewind() {
        for (const auto& [soldier, start] : m_starts) soldier->SetPos(start);
        // Or a tower would in time gain a level.
        for (GameEntity* tower : ContexExtension::GetCurGameTypeEntity(Contex(), SmallGameType::Tower)) {
            tower->SetCreateExp(Contex().Time()->Tick, 0);
        }
    }

    int Soldiers() const {
        return ContexExtension::GetCurGameTypeEntity(Contex(), SmallGameType::Soldier).Count();
    }

private:
    static constexpr int kSoldiersPerRoad = 20;
    static constexpr float kRoadLength = 100;
    static constexpr int kFootSoldier = 1;

    static GameContex& Contex() { return Contexs::Server().Game(); }
    static LevelDataIntent& Level() { return IntentExtension::LevelData(Contexs::Server().Intent()); }

    static void AddTower(int camp, platform::Vec3 centre) {
        const auto unit = Level().levelData.emplace_back(std::make_shared<UnitData>(kFootSoldier));
        unit->ID = static_cast<int>(Level().levelData.size());
        unit->campID = camp;
        unit->level = 1;
        unit->localPos = centre;
    }

    void AddSoldier(int fromId, int toId, int wave) {
        const GameEntity& from = *ContexExtension::GetCurUIDEntity(Contex(), std::to_string(fromId));
        const GameEntity& to = *ContexExtension::GetCurUIDEntity(Contex(), std::to_string(toId));
        GameEntity& soldier = SoldierUtils::CreateSoldier(Contex(), kFootSoldier, from.FlagCom()->FlagType);
        SoldierUtils::SetSoldierRoad(soldier, from, to);
        m_starts.emplace_back(&soldier,
                              from.PosCom()->Pos + soldier.DirCom()->MoveDir * static_cast<float>(wave));
    }

    platform::Runtime m_runtime;
    NullBattleDisplay m_display;
    SmallGameServer m_server;
    std::vector<std::pair<GameEntity*, platform::Vec3>> m_starts;
};

// One tick of the battle's systems, less the two of the display. An item is one soldier in one tick.
void BattleTick(benchmark::State& state) {
    const auto soldiers = static_cast<int>(state.range(0));
    MarchingBattle battle(soldiers);
    battle.Tick();

    int ticks = 0;
    const AllocationCounter allocations;
    for ([[maybe_unused]] auto _ : state) {
        battle.Tick();
        if (++ticks % MarchingBattle::kTicksBetweenRewinds == 0) battle.Rewind();
    }
    allocations.Report(state);
    state.SetItemsProcessed(state.iterations() * soldiers);
    if (battle.Soldiers() != soldiers) state.SkipWithError("The number of soldiers did not hold steady");
}
BENCHMARK(BattleTick)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
