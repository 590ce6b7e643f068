#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/SmallGame/Display/SmallGameBranch.h"

// The battle module, held by ClientManager. A battle reads its parameters at start-up. The rest is the model
// of a campaign in stages and plans, with an energy store, which the game does not play.
class SmallGameModule {
public:
    static constexpr std::string_view EnergyInvoke = "add_tower_game_huoli";
    static constexpr std::string_view ReadyGame = "SmallGameModule_ReadyGame";
    static constexpr std::string_view EndGame = "SmallGameModule_EndGame";
    static constexpr std::string_view UpdateEnergy = "SmallGameModule_UpdateEnergy";
    static constexpr std::string_view EndNovieGame = "SmallGameModule_EndNovieGame";

    struct Config {
        std::set<int> guidances;
        bool is2D = false;
        int speed = 1;
        int newestPlayLevel = 0;
        bool isShowMagicGuidance = false;
        int showGirlLevel = 0;
    };

    // The times are -1 when the store is full.
    class IEnergyOperator {
    public:
        virtual ~IEnergyOperator() = default;

        virtual int GetCurrentEnergy() const = 0;
        virtual std::int64_t GetRecoverFullEnergyTime() const = 0;
        virtual std::int64_t GetNextEnergyRecoverTime() const = 0;
    };

    // The energy rules over the store of ClientManager's module.
    class EnergyOperator : public IEnergyOperator {
    public:
        int GetCurrentEnergy() const override;
        std::int64_t GetRecoverFullEnergyTime() const override;
        std::int64_t GetNextEnergyRecoverTime() const override;
        virtual int GameHaveEnergy() const;
        virtual std::int64_t GameRecoverTime() const;

        bool IsCanRecoverEnergy() const { return GameHaveEnergy() < GetMaxRecoverEnergy(); }
        static std::int64_t GetEnergyOverTime() { return GetPerEnergyPointRecoverTime(); }
    };

    // The battle parameters, in ten-thousandths: the player's bonuses for production, for the difficulty and
    // of the day, and the opponents' bonus.
    int GirlBuffValue = 0;
    int LevelDifficultyValue = 0;
    int DayGameSpeed = 0;
    int AiGameSpeed = 0;
    int LoseTimes = 0;
    int TodayUseSkillCount = 0;

    // The stage being played.
    std::string BattleID;
    bool CurrentIsSpecial = false;
    int CurrentStage = 0;
    int CurrentGamePlan = 0;
    bool HadCostEnergy = false;
    bool IsPlaying = false;
    bool IsPause = false;
    bool IsInNovice = false;
    bool IsInMagicGuidance = false;
    bool m_HasEnter = false;
    bool isLoadInSea = false;
    bool isJumpExitScene = false;
    // The game time of the last start request.
    float startTime = 0;

    int TowerStageProgress = 0;
    // The plans of returning players and of special stages, and the one that fills the gaps of the others.
    int oldPlayerType = 3001;
    int specialPlan = 1001;
    int DefaultPlan = 0;
    SmallGame::SmallGameBranch Branch;

    int energy = 0;
    std::int64_t energyTime = 0;

    static std::string_view m_configPath() { return "SmallGame"; }
    static int GetFakeRechargeValue() { return 20; }
    Config& SaveConfig() { return m_saveConfig; }

    int PlayerPlan() const { return m_playerPlan; }
    void SetPlayerPlan(int plan);
    void SetDefaultPlan() { DefaultPlan = 3; }
    bool IsOldPlayer() const { return m_playerPlan == oldPlayerType; }

    const IEnergyOperator& RealEnergy() const { return m_realEnergy; }
    static int GetMaxRecoverEnergy() { return 10; }
    static int GetPerEnergyPointRecoverTime() { return 100; }
    int GetPerLevelUseEnergy() const { return CurrentIsSpecial || HadCostEnergy ? 0 : 1; }
    bool IsEnoughEnergy() const { return RealEnergy().GetCurrentEnergy() >= GetPerLevelUseEnergy(); }

    int GetNormalStage() const { return TowerStageProgress; }
    int GetLoseTimes() const { return LoseTimes; }
    // Whether the player is past the last stage of the plan.
    bool IsMaxStage() const;
    int GetMustRunWaveID() const;
    bool IsMustRunGameInLoad() const { return GetMustRunWaveID() > 0; }

    // These choose the stage to play. The two with a result tell whether there is one.
    void SetOfflineData(int curLevel, int plan);
    bool SetLoadSpecialLevel(int specialID);
    bool SetLoadNormalLevel();
    void RunGameInLoad() { SetLoadNormalLevel(); }
    void LoadInSea();

    // The game has a single scene, which is never left.
    static bool IsInGameScene() { return true; }
    static bool TryLoadScene() { return true; }
    static bool HasEnterGame() { return true; }
    static void ExitScene() {}
    static void ReceiveReadyGame() {}
    void TryExitScene() { ResetData(); }
    void ResetData();

    void RequestStartGame();
    // True in the first three seconds after the start request.
    bool CheckInQuitTime() const;
    void RequestEndGame(bool isWin, const std::vector<int>& useSkill, bool needSendPro);

private:
    float TimeSinceStart() const;

    Config m_saveConfig;
    int m_playerPlan = 0;
    EnergyOperator m_realEnergy;
};
