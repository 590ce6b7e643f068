/*
 * Tells from the stage's id whether soldiers are sent at once.
 */
#include "Scripts/SmallGame/Battle/IntentUnit/LevelDataIntent.h"

#include "Scripts/Config/Gen/Rows/tower_game_stage_summaryProperty.h"

namespace SmallGame {

bool LevelDataIntent::GetIsImme() const {
    constexpr int kFirstPlainStage = 100;
    constexpr int kLastPlainStage = 999000;
    // Without a stage this is false. Ids 99 and 999001 give true, 100 and 999000 false.
    return pro && (pro->StageId < kFirstPlainStage || pro->StageId > kLastPlainStage);
}

}  // namespace SmallGame
