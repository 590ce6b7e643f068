/*
 * Hosts scripted battles and the free movement of models in one scene. `Init` creates the game and
 * registers the movement systems; `StartLevel` and `StopLevel` then set up and clear levels in
 * that same world. Each update runs the simulation first and the manager second, and
 * `GameOverEvent` passes the manager's result on.
 */
#include "Scripts/SmallGame/Display/Tutorial/SmallGameTutorial.h"

#include <utility>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "FrameWork/Runtime/Event/Events.h"
#include "Scripts/ObjjData/RealTime/MoveSystems.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Display/Manager.h"

using namespace platform;

namespace SmallGame {

void SmallGameTutorial::EndSystem::OnDestroy(const std::shared_ptr<MoveData>& move) {
    // The callback is taken out of the entity before it runs, so it can't be called twice. Arrival
    // and a stopped level both reach it through the entity's destruction.
    if (const auto moveOver = std::exchange(move->moveOver, nullptr)) moveOver();
}

void SmallGameTutorial::Init(const std::string& mapPath) {
    m_game = std::make_unique<GameData>(0);
    Manager().CreateScene({}, "", mapPath);
    Manager().GameOverEvent.Add({this, &SmallGameTutorial::OnGameOver});
    Manager().IsForbidBreakLine = true;

    ObjE::ObjWorld& world = Manager().World();
    world.CreateEntity(std::make_shared<AiData>());
    world.AddSystem(std::make_unique<RealTime::BezierMoveSystem>());
    // Without this system in the world, no `moveOver` would run, as this is the one place that
    // calls it.
    world.AddSystem(std::make_unique<EndSystem>());
}

void SmallGameTutorial::StartLevel(const std::shared_ptr<CustomLevelData>& levelData, int wave) {
    // The old simulation is cleared before its level is replaced, so the calls may follow each
    // other without a `StopLevel` between them.
    m_playFeature.Clear();
    Manager().CreateCustomLevel(levelData);
    // Set before `Init`, so that the wave is in place when the simulation starts.
    IntentExtension::Novice(Contexs::Server().Intent()).Level = wave;
    m_playFeature.Init();

    // `StopAI` leaves the finger entity in the world. Removing it first keeps a restart from
    // ending up with two.
    Manager().DestroyAllEntity<FingerData>();
    Manager().World().CreateEntity(std::make_shared<FingerData>());
    Manager().RebuildTowerLevelIcon();
    // Raised last, so that listeners find the level, the finger and the icons ready.
    Game::EventManger::Instance().Excute(Game::SmallGameTutorial_StartGameEvent{});
}

void SmallGameTutorial::StopAI() {
    m_playFeature.Clear();
    Manager().DestroyAllSoldiers();
}

void SmallGameTutorial::StopLevel() {
    // While the towers are still attached, so that none is left behind with its ring showing.
    Manager().CancelInput();
    // Units let go of their objects before `ClearLevel` removes them; otherwise the towers placed
    // in the map could go along with their units.
    for (const auto& unit : Manager().World().GetAllEntity<UnitInfo>()) unit->SetTransform(nullptr);
    m_playFeature.Clear();
    Manager().ClearLevel();
    Manager().DestroyAllEntity<FingerData>();
    // Ends moves still under way, which also runs their `moveOver` callbacks. By then the level
    // has been cleared, so a callback mustn't count on its units.
    Manager().DestroyAllEntity<MoveData>();
    Manager().RebuildTowerLevelIcon();
}

void SmallGameTutorial::MoveObject(const Model& object, float speed, std::vector<Vec3> points,
                                   std::function<void()> moveOver) {
    auto move = std::make_shared<MoveData>();
    move->gameobjD.go = object;
    // The move begins where the object stands now, not at a position given by the caller.
    move->posD.pos = object->Position();
    move->speedD.speed = speed;
    move->bezierD.paths = std::move(points);
    move->moveOver = std::move(moveOver);
    Manager().World().CreateEntity(move);
}

void SmallGameTutorial::ChangeModelCamp(const Model& object, CampType camp) const {
    Manager().ChangeModelCampColor(object, static_cast<int>(camp));
}

void SmallGameTutorial::ChangeModelLevel(const Model& object, int level) const {
    Manager().ChangeModelLevel(object, level);
}

void SmallGameTutorial::OnUpdate() {
    // The component can be updated before `Init` has created the game.
    if (!m_game) return;
    m_playFeature.Update();
    Manager().Update();
}

// When a whole scene goes, the battle's objects may have gone first.
void SmallGameTutorial::OnDestroy() {
    // `StopLevel` works on the scene's objects, so it runs only while the manager still reports
    // them valid. Otherwise, or if `Init` never ran, just the simulation is cleared.
    if (m_game && Manager().IsVaild()) {
        StopLevel();
    } else {
        m_playFeature.Clear();
    }
}

}  // namespace SmallGame
