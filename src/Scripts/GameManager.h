#pragma once

#include "FrameWork/Runtime/Event/Events.h"
#include "FrameWork/Runtime/SceneSingleton.h"

namespace Game {

// The clock of the meta-game. On every fixed step it counts today's online time, saves the player's record
// when that is due, watches for a new day and regenerates energy; it also saves when the app is paused.
// The two counters run in game time, the day and the energy by the calendar.
class GameManager : public SceneSingleton<GameManager> {
public:
    // Seconds between two saves.
    static constexpr int DataSaveTime = 30;

    // Seconds played today, and since the last periodic save.
    double TodayOnlineTime = 0;
    double Timer = 0;
    // The seconds that today's online task asks for; 0 when there is none.
    int TaskOnlineTime = 0;

    // Starts the clock and pays the energy that came while the game was closed. `Data::Init` comes first.
    void Init();

    // Whether energy is regenerating.
    bool EnergyTimeDown() const { return m_energyTimeDown; }

    void SaveData();
    // Has the next save come within two seconds.
    void NoticeSave();

private:
    void OnFixedStep() override;
    void OnPause(bool isPaused) override;
    void OnPlayerResChange(PlayerResChangeEvent) { NoticeSave(); }

    void InitTaskTime();
    void CheckTaskFinish() const;
    void CheckSaveData();
    void CheckDayOver();
    void InitEnergy();
    void CheckEnergyTimeDown();
    void CheckEnergyTime() {}

    // The component can exist before there is a record to count for, or to save.
    bool m_isInit = false;
    bool m_energyTimeDown = false;
};

}  // namespace Game
