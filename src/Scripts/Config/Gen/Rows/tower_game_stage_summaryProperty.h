/*
 * Reads one JSON row about a stage into a flat record, apart from three reward lists whose
 * elements are records of their own. `Describe` ties each member to its key, and the constructor
 * lets `ReadFields` fill them or throw.
 */
#pragma once

#include <string>
#include <vector>

#include "Scripts/Config/Gen/Row.h"
#include "Scripts/Config/Gen/Rows/ItemNum.h"

namespace cfg {

// One stage of a plan.
struct tower_game_stage_summaryProperty : Row<tower_game_stage_summaryProperty, -545087805> {
    int Id = 0;
    int Plan = 0;
    int Stage = 0;
    int StageId = 0;
    // Each element is read as an `ItemNum`, so it needs both `id` and `num`. A fault in one is
    // reported under a joined key such as "game_reward.num".
    std::vector<item::ItemNum> GameReward;
    std::vector<item::ItemNum> TowerNomalReward;
    std::vector<item::ItemNum> TowerSpeciallReward;
    std::string TowelGameCourse;
    std::string StageReminder;
    std::string StageSubtitle;
    int NewPlayerStageReplay = 0;
    // The kind of button on the result screen.
    int StageSettlement = 0;
    std::string StageSettlementKey;
    int AiGameTime = 0;
    // Five columns rather than one list, so a row must carry all five keys even when it has no use
    // for some of them.
    int RankingRange1 = 0;
    int RankingRange2 = 0;
    int RankingRange3 = 0;
    int RankingRange4 = 0;
    int RankingRange5 = 0;
    int CheatTime = 0;
    int DefeatTime = 0;
    // In ticks. It counts only when above 0.
    int AiReactTime = 0;
    // Text, unlike the integer fields around it: a bare number in the data is the wrong JSON kind
    // and makes the read throw.
    std::string AiGameSpeed;
    int StagePackage = 0;

    static void Describe(platform::TypeBuilder<tower_game_stage_summaryProperty>& type) {
        using R = tower_game_stage_summaryProperty;
        // The strings must match the data letter for letter, including `tower_nomal_reward` and
        // `towel_game_course`. Changing one here alone makes the read of a row with the old key
        // throw `SerializationError`.
        type.Field("id", &R::Id)
            .Field("plan", &R::Plan)
            .Field("stage", &R::Stage)
            .Field("stage_id", &R::StageId)
            .Field("game_reward", &R::GameReward)
            .Field("tower_nomal_reward", &R::TowerNomalReward)
            .Field("tower_speciall_reward", &R::TowerSpeciallReward)
            .Field("towel_game_course", &R::TowelGameCourse)
            .Field("stage_reminder", &R::StageReminder)
            .Field("stage_subtitle", &R::StageSubtitle)
            .Field("new_player_stage_replay", &R::NewPlayerStageReplay)
            .Field("stage_settlement", &R::StageSettlement)
            .Field("stage_settlement_key", &R::StageSettlementKey)
            .Field("ai_game_time", &R::AiGameTime)
            .Field("ranking_range1", &R::RankingRange1)
            .Field("ranking_range2", &R::RankingRange2)
            .Field("ranking_range3", &R::RankingRange3)
            .Field("ranking_range4", &R::RankingRange4)
            .Field("ranking_range5", &R::RankingRange5)
            .Field("cheat_time", &R::CheatTime)
            .Field("defeat_time", &R::DefeatTime)
            .Field("ai_react_time", &R::AiReactTime)
            .Field("ai_game_speed", &R::AiGameSpeed)
            .Field("stage_package", &R::StagePackage);
    }

    tower_game_stage_summaryProperty() = default;
    // If a field is missing, the exception leaves the constructor, so no half-filled row comes
    // into being.
    explicit tower_game_stage_summaryProperty(const platform::Json& node) { ReadFields(node, *this); }
    static tower_game_stage_summaryProperty Deserializetower_game_stage_summaryProperty(
        const platform::Json& node) {
        return tower_game_stage_summaryProperty(node);
    }
};

}  // namespace cfg
