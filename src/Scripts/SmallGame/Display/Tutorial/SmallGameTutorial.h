#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/ObjjData/ObjSystem.h"
#include "Scripts/ObjjData/RealTime/MoveEntities.h"
#include "Scripts/SmallGame/Battle/StartUp/SmallGameServer.h"
#include "Scripts/SmallGame/Display/GameData.h"
#include "Scripts/SmallGame/Display/Records/SceneData.h"
#include "Scripts/SmallGame/Display/Records/UnitID.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace SmallGame {

// Runs scripted battles on towers that already stand in the map, with a battle instance and a simulation of
// its own. No road can be cut in them. All simulations share one battle context, so it cannot run beside
// the client's battle.
class SmallGameTutorial : public platform::Component {
public:
    using Model = platform::Ref<platform::SceneObject>;

    // An object on its way along a path.
    struct MoveData : ObjE::Implements<RealTime::IBezierMoveEntity, RealTime::IPosEntity> {
        std::function<void()> moveOver;
    };

    class EndSystem : public ObjE::DestroySystem<MoveData> {
    public:
        void OnDestroy(const std::shared_ptr<MoveData>& move) override;
    };

    // Builds the scene with that map. Comes before everything else.
    void Init(const std::string& mapPath);
    SmallGame::Manager& Manager() const { return m_game->Manager(); }

    // From wave 1 on the opponents stand still; wave 0 is an ordinary battle.
    void StartLevel(const std::shared_ptr<CustomLevelData>& levelData, int wave);
    // Stops the simulation and removes the soldiers. Not from within `GameOverEvent`, like `StopLevel`.
    void StopAI();
    // Ends the level, but leaves its placed objects where they stand.
    void StopLevel();

    // `moveOver`, if given, runs once: on arrival, or when the level is stopped before.
    void MoveObject(const Model& object, float speed, std::vector<platform::Vec3> points,
                    std::function<void()> moveOver);
    void ChangeModelCamp(const Model& object, CampType camp) const;
    void ChangeModelLevel(const Model& object, int level) const;

    // Whether the player won. Raised in the middle of a simulation tick.
    platform::Event<bool> GameOverEvent;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnGameOver(bool isWin) const { GameOverEvent.Raise(isWin); }

    std::unique_ptr<IGameData> m_game;
    SmallGameServer m_playFeature;
};

}  // namespace SmallGame
