/*
 * Writes the five battle bonuses as one text for the log, as the stored fractions and not the
 * combined factors.
 */
#include "Scripts/SmallGame/Battle/IntentUnit/BuffIntent.h"

#include <fmt/core.h>

#include "platform/core/text/NumberText.h"

namespace SmallGame {

using platform::NumberText;

std::string BuffIntent::ShowLog() const {
    // The arguments fill the labels by position, so both must keep one order.
    return fmt::format(
        "当前Buff:\n编辑器输入Buff:{}\n难度增益Buff:{}\n美女增益Buff:{}\nAI削弱Buff:{}\n每日Buff:{}",
        NumberText::Write(CreateBuff), NumberText::Write(CreateBuff_Start),
        NumberText::Write(CreateBuff_Girl), NumberText::Write(EnemyDeBuff), NumberText::Write(DayBuff));
}

}  // namespace SmallGame
