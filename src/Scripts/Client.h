#pragma once

#include <memory>

#include "FrameWork/Runtime/SceneSingleton.h"
#include "platform/core/routines/Task.h"

namespace SmallGame {
class IGameData;
class SmallGameInfoCanvas;
class SmallGameServer;
}  // namespace SmallGame

namespace Game {

// The entry of the game. It brings everything up when it starts, and from then on owns the one battle
// instance: it loads a level into it, steps it every frame while it runs, and books the outcome.
class Client : public SceneSingleton<Client> {
public:
    // The battle is stepped only while neither is set.
    bool IsPuase = false;
    bool IsOver = true;
    // The speed the player chose: 1, 2 or 3.
    int GameSpeed = 1;

    // Begins the start-up. A failure in it is logged and ends the program with an error code.
    void Init();

    // Makes the battle instance and loads the current level; once a run.
    void LoadGame();
    // Builds the level and a new simulation run, which stands still until `StartGame`. A level beyond either
    // end of the table is taken as that end.
    void LoadLevel(int level, bool isSpecial);
    void LoadCurLevel();
    // Whether the player has a level left to play.
    static bool HasLevelToPlay();

    // Counts the start and lets the loaded level run; does nothing once no level is left to play. From the
    // level where battles cost energy it takes one, even when that leaves the balance below zero: the callers
    // that must refuse a start without energy look at the balance first.
    void StartGame();
    void PlayGame();
    void OnGameOver(bool ret);

    void SetPause(bool pause) { IsPuase = pause; }
    // Slow motion while a skill is aimed, or back to the chosen speed.
    void ChangeSpeed(bool isSlow);
    void ChangeSpeed(int speed);
    void ChangeCreateBuff(float buff);

    const std::shared_ptr<SmallGame::IGameData>& GetGame() const { return _Game; }

private:
    void OnStart() override;
    void OnUpdate() override;

    platform::Routine RunStartUp();
    platform::Routine StartUp();
    platform::Routine StartFirstBattle();
    platform::Routine ShowResult(bool isWin);

    std::shared_ptr<SmallGame::IGameData> _Game;
    std::shared_ptr<SmallGame::SmallGameServer> m_playFeature;
    platform::Ref<SmallGame::SmallGameInfoCanvas> m_infoCanvas;
};

}  // namespace Game
