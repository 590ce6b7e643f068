#pragma once

#include <vector>

#include "Scripts/Config/Gen/Tables.h"
#include "Scripts/Config/TaskRewardStage.h"

// The game's read-only configuration: the ten tables, and the global parameters that `Init` reads from
// one of them. Before `Init` the parameters are 0 and there are no task stages.
class Config {
public:
    // Decodes the level layouts, indexes the tower and skill levels, and reads the parameters. Throws
    // when the data is wrong; a `cfg::SerializationError` has no message, but tells `Where`.
    static void Init();

    // Loaded on first use. A load that fails keeps nothing, so the next use starts over.
    static cfg::Tables& Table();

    // The last level that can be played.
    static constexpr int MaxLevel() { return 300; }
    // The player level from which the main menu offers skills.
    static int SkillUnlockLevel() { return Values().SkillUnlockLevel; }
    static int PlayerInitGold() { return Values().PlayerInitGold; }
    // Energy regenerates up to this.
    static int MaxEnergy() { return Values().MaxEnergy; }
    // Seconds for one point of energy.
    static int EnergyRecoverTime() { return Values().EnergyRecoverTime; }
    // The player level from which a battle costs energy.
    static int EnergyStartLevel() { return Values().EnergyStartLevel; }
    // Resource videos a day, the seconds between two of them, and how many need no such wait.
    static int GoldAdLimitCount() { return Values().GoldAdLimitCount; }
    static int GoldAdCd() { return Values().GoldAdCd; }
    static int GoldAdFreeCount() { return Values().GoldAdFreeCount; }
    static int TaskUnlockLevel() { return Values().TaskUnlockLevel; }
    // In order of rising score.
    static const std::vector<Game::TaskRewardStage>& TaskRewardStageList() {
        return Values().TaskRewardStageList;
    }

private:
    struct Parameters {
        int SkillUnlockLevel = 0;
        int PlayerInitGold = 0;
        int MaxEnergy = 0;
        int EnergyRecoverTime = 0;
        int EnergyStartLevel = 0;
        int GoldAdLimitCount = 0;
        int GoldAdCd = 0;
        int GoldAdFreeCount = 0;
        int TaskUnlockLevel = 0;
        std::vector<Game::TaskRewardStage> TaskRewardStageList;
    };

    static Parameters& Values();
};
