#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/InputOrder.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/IntentUnit/NullBattleDisplay.h"
#include "Scripts/SmallGame/Battle/IntentUnit/OutputOrder.h"
#include "Scripts/SmallGame/Battle/StartUp/SmallGameServer.h"
#include "Scripts/SmallGame/Battle/System/CreateInitSystem.h"
#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"
#include "Scripts/SmallGame/Battle/Utils/SoldierUtils.h"
#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"
#include "Scripts/SmallGame/Fix/UnitData.h"
#include "support/RuntimeTest.h"

namespace SmallGame {

// The towers of one cast.
inline MagicOrder::TowerList Towers(MagicOrder::Towers ids) {
    return std::make_shared<const MagicOrder::Towers>(std::move(ids));
}

// Notes what the simulation tells the display, and can hide towers from each other.
class RecordingDisplay : public NullBattleDisplay {
public:
    std::vector<std::string> Calls;
    // Road ids.
    std::set<std::string> Hidden;

    bool IsOriginCanLink(const std::string& start, const std::string& end) override {
        return NullBattleDisplay::IsOriginCanLink(start, end) &&
               !Hidden.contains(GameUtils::GetLineUID(start, end));
    }
    void ChangeTowerCamp(const std::shared_ptr<UnitData>& tower, int campId) override {
        Calls.push_back(fmt::format("{} camp {}", tower->ID, campId));
    }
    void ChangeTowerLevel(const std::shared_ptr<UnitData>& tower, int level) override {
        Calls.push_back(fmt::format("{} level {}", tower->ID, level));
    }
    void DestroySoldierImmediate(const std::shared_ptr<SoldierInfo>&) override { Calls.push_back("vanish"); }
    void DestroySoldierByAni(const std::shared_ptr<SoldierInfo>&, const std::string& aniName) override {
        Calls.push_back(aniName);
    }
};

// A battle without a screen, on the tables of tests/data/Battle:
//
//     level         1     2     3     4     5      soldier  speed  health  tower defence  production
//     experience    50    80    100   100   100    kFoot    2      10      1.5            1
//     roads         1     2     3     3     3      kTough   1      30      1              0.6
//     growth        0.25  4     0.25  0.25  0.25   kSwift   70     30      1              1
//
// One, two and three roads produce 0.5, 2 and 4 soldiers a second. Every soldier attacks with 12, besieges
// with 4 and reinforces with 7. Only kFoot has attack factors other than 1: the defender's kind, or 0.5 above
// kind 5.
class BattleTest : public support::RuntimeTest {
protected:
    static constexpr int kFoot = 1;
    static constexpr int kTough = 2;
    static constexpr int kSwift = 7;

    using Texts = std::vector<std::string>;

    struct TowerSetup {
        int Camp = kPlayerCamp;
        int Level = 3;
        int Kind = kFoot;
    };

    BattleTest() {
        UseResourcesFrom(TestData("Battle"));
        CreateInitSystem::SetIsOpenAllLine(true);
    }

    // Puts towers "1", "2" and so on one unit apart in a row, and starts a battle in place of the last. No AI
    // plays unless the test has switched IsOpenAllLine off.
    void Start(const std::vector<TowerSetup>& towers, const NoviceIntent& novice = {}) {
        Config::Table().TowerGameTowerAsset().Init();
        server.Clear();
        for (const TowerSetup& tower : towers) {
            const auto unit = std::make_shared<UnitData>(tower.Kind);
            unit->ID = static_cast<int>(Level().levelData.size()) + 1;
            unit->campID = tower.Camp;
            unit->level = tower.Level;
            unit->localPos.x = static_cast<float>(unit->ID);
            Level().levelData.push_back(unit);
        }
        Level().manager = display;
        IntentExtension::Novice(Intent()) = novice;
        server.Init(SoldierViews::None);
        Level().Speed = 1;
    }

    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) server.Feature()->ServerFeatureUpdate();
    }

    static GameContex& Contex() { return Contexs::Server().Game(); }
    static LayerIntent& Intent() { return Contexs::Server().Intent(); }
    static LevelDataIntent& Level() { return IntentExtension::LevelData(Intent()); }
    static BuffIntent& Buffs() { return IntentExtension::Buff(Intent()); }
    static int Now() { return Contex().Time()->Tick; }

    static GameEntity& Tower(int id) {
        return *ContexExtension::GetCurUIDEntity(Contex(), std::to_string(id));
    }
    static GameInfo& Info(int id) { return Contex().GetInfo(Tower(id)); }
    static int LevelOf(int id) { return Tower(id).LevelCom()->Level; }
    static int CampOf(int id) { return Tower(id).FlagCom()->FlagType; }
    static float ExpOf(int id) { return TowerUtils::GetCurExp(Contex(), Tower(id)); }
    static const RoadList& RoadsOf(int id) { return *Tower(id).LinkRoadsCom()->CurRoads; }

    static const GameEntitySet& Soldiers() {
        return ContexExtension::GetCurGameTypeEntity(Contex(), SmallGameType::Soldier);
    }

    // A soldier on the road between two towers, `along` units from its start.
    static GameEntity& Send(int kind, int camp, int from, int to, float along = 0) {
        GameEntity& soldier = SoldierUtils::CreateSoldier(Contex(), kind, camp);
        SoldierUtils::SetSoldierRoad(soldier, Tower(from), Tower(to));
        soldier.SetPos(soldier.PosCom()->Pos + soldier.DirCom()->MoveDir * along);
        return soldier;
    }

    // One that arrives in the next tick.
    static GameEntity& SendToGate(int camp, int from, int to) {
        return Send(kFoot, camp, from, to, static_cast<float>(std::abs(to - from)) - 0.1f);
    }

    // The reports to the display since the last take: "+1>2" for a road laid, "-1>2" for one broken.
    static Texts TakeReports() {
        Texts reports;
        while (const auto order = OutputOrder::GetCurOrder()) {
            const char* sign = order->Key == "output_link" ? "+" : order->Key == "output_break" ? "-" : "?";
            reports.push_back(fmt::format("{}{}>{}", sign, order->P1, order->P2));
        }
        return reports;
    }

    RecordingDisplay display;
    SmallGameServer server;
};

}  // namespace SmallGame
