/*
 * Turns magic cast by the caller into orders on the current battle's blackboard. The static
 * functions scale the configured values, build one MagicOrder for each effect and pass it to Cast,
 * which queues it.
 */
#include "Scripts/SmallGame/Battle/IntentUnit/MagicIntent.h"

#include <array>
#include <cstddef>

#include <fmt/core.h>

#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "platform/core/Log.h"
#include "platform/core/text/NumberText.h"

namespace SmallGame {

namespace {

using platform::NumberText;

// The names stand in the order of the enum, and a new type needs its name at the same place. A
// value past the end makes at() throw.
const char* NameOf(MagicOrderType type) {
    constexpr std::array kNames{"StopAll", "SetCreateSpeed", "SetUpSpeed", "SetLevel", "SetDefense"};
    return kNames.at(static_cast<std::size_t>(type));
}

void Cast(MagicOrder order) {
    IntentExtension::Magic(Contexs::Server().Intent()).SetOrder(std::move(order));
}

}  // namespace

MagicOrder::MagicOrder(MagicOrderType type, TowerList target, float val, float time)
    : OrderType(type), Target(std::move(target)), Val(val), Time(time) {
    // Logs when an order is built from its values; copying or moving it later logs nothing.
    platform::Log::Info(
        fmt::format("创建魔法:{} {} {}", NameOf(type), NumberText::Write(val), NumberText::Write(time)));
}

void MagicIntent::StopAll(const MagicOrder::TowerList& target, float time) {
    Cast({MagicOrderType::StopAll, target, 0, time});
}

void MagicIntent::AddSpeed(const MagicOrder::TowerList& target, float createSoliderSpeed, float growUpSpeed,
                           float time) {
    // A configured 2000 becomes 2000 / 10000 = 0.2. The two speeds travel as separate orders over
    // the same tower list, production first.
    Cast({MagicOrderType::SetCreateSpeed, target, createSoliderSpeed / kBuffScale, time});
    Cast({MagicOrderType::SetUpSpeed, target, growUpSpeed / kBuffScale, time});
}

void MagicIntent::SetLevel(const MagicOrder::TowerList& target, float addLv) {
    // Levels are passed unscaled, and the time is 0 because a level change has no duration.
    Cast({MagicOrderType::SetLevel, target, addLv, 0});
}

void MagicIntent::SetDefense(const MagicOrder::TowerList& target, float addDefense, float time) {
    Cast({MagicOrderType::SetDefense, target, addDefense / kBuffScale, time});
}

}  // namespace SmallGame
