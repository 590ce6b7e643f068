#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cfg {
struct tower_game_stage_summaryProperty;
namespace item {
struct ItemNum;
}
}  // namespace cfg

namespace SmallGame {

// Looks up the campaign's stages by plan, with the plan numbers of ClientManager's module.
class SmallGameBranch {
public:
    int specialPlan() const;
    int playerPlan() const;
    bool IsSpecialPlan(int plan) const { return plan == specialPlan(); }

    // The stage of that plan, or else of the default plan; null, with a line logged, when neither has it.
    const cfg::tower_game_stage_summaryProperty* GetTowerConfig(int level, int plan) const;
    const cfg::tower_game_stage_summaryProperty* GetSpecialConfig(int id) const {
        return GetTowerConfig(id, specialPlan());
    }
    std::optional<std::vector<cfg::item::ItemNum>> GetSpecialReward(int id) const;
    int GetMaxStageNum() const;

    // The titles are empty, and the button type is -1, for a stage that does not exist.
    std::string GetLevelTitle(int level, int plan) const;
    std::string GetSpecialLevelTitle(int level) const { return GetLevelTitle(level, specialPlan()); }
    std::string GetNormalLevelTitle(int level) const { return GetLevelTitle(level, playerPlan()); }
    std::string GetNormalSubtTitle(int level) const;
    int GetResultButtonType(int level, int plan) const;
};

}  // namespace SmallGame
