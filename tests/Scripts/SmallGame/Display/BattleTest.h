#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/SmallGame/Battle/StartUp/SmallGameServer.h"
#include "Scripts/SmallGame/Display/GameData.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/render/assets/Material.h"
#include "support/RuntimeTest.h"

namespace SmallGame {

using Texts = std::vector<std::string>;

// A runtime that can load the battle's templates, and that notes the sounds played.
class DisplayTest : public support::RuntimeTest {
protected:
    DisplayTest();

    // The clips begun since the last take.
    Texts TakeSounds();

    // Where to touch a tower, and where a point of the grid is seen.
    static platform::Vec2 ScreenOfTower(Manager& manager, int id);
    static platform::Vec2 ScreenOfGround(const Manager& manager, platform::Vec2 cell);
    // The roads on screen as "1>2", in order of their start towers.
    static Texts RoadsOf(Manager& manager);

    // Steps frames until the condition holds; false if it does not within two minutes of game time.
    template <class Condition>
    static bool StepUntil(Condition condition) {
        for (int frame = 0; frame < 120 * 20 && !condition(); ++frame) Step(1, 0.05);
        return condition();
    }

private:
    std::shared_ptr<Texts> m_sounds = std::make_shared<Texts>();
};

// A battle on the shipped scene, stepped in every frame as the client does it, against opponents that give no
// orders of their own.
class BattleTest : public DisplayTest {
protected:
    struct Unit {
        int X = 0;
        int Y = 0;
        CampType Camp = CampType::None;
        int Level = 0;
        int Kind = UnitID::TowerInfantry;
    };

    static constexpr CampType kNeutral = CampType::None;
    static constexpr CampType kBlue = CampType::Blue;
    static constexpr CampType kRed = CampType::Red;

    BattleTest();

    static Unit Rock(int x, int y) { return {.X = x, .Y = y, .Kind = UnitID::Wall0}; }
    static std::shared_ptr<LevelData> LevelOf(const std::vector<Unit>& units);
    void Start(const std::vector<Unit>& units) { Start(LevelOf(units)); }
    void Start(const std::shared_ptr<LevelData>& level);

    UnitInfo& Tower(int id) const;
    platform::SceneObject& ChildOf(int towerId, const std::string& name) const;
    // The material that the tower's base is drawn in.
    platform::Material LookOf(int towerId) const;
    platform::Vec2 At(int towerId) const { return ScreenOfTower(manager, towerId); }
    platform::Vec2 Ground(float x, float y) const { return ScreenOfGround(manager, {x, y}); }
    Texts Roads() const { return RoadsOf(manager); }
    LineInfo& Road(int start, int end) const;

    // Orders a road for whichever camp holds the start tower, and steps until it would be shown.
    static void Link(int start, int end);
    static void Break(int start, int end);
    // Long enough for the simulation to answer an order.
    static void Settle() { Step(6); }
    static void Press(platform::Vec2 screen);
    static void MoveTo(platform::Vec2 screen);
    static void Release();

    template <class T>
    std::vector<std::shared_ptr<T>> All() const {
        return manager.World().GetAllEntity<T>();
    }

    std::shared_ptr<GameData> game = std::make_shared<GameData>(0);
    Manager& manager = game->Manager();
    SmallGameServer server;
    std::shared_ptr<FingerData> finger = std::make_shared<FingerData>();
    std::vector<bool> outcomes;
};

}  // namespace SmallGame
