/*
 * Every tenth Update scans the towers and, once none has a FlagType above kPlayerCamp, sets the
 * stop switch that TimeUtils shares; nothing here clears it again.
 */
#include "Scripts/SmallGame/Battle/System/WinSystem.h"

#include <algorithm>

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Utils/TimeUtils.h"

namespace SmallGame {

void WinSystem::Update() {
    constexpr int kCheckInterval = 10;
    if (++m_checkTick < kCheckInterval) return;
    m_checkTick = 0;

    const GameEntitySet& towers = ContexExtension::GetCurGameTypeEntity(m_help->Game(), SmallGameType::Tower);
    const auto isOpponent = [](const GameEntity* tower) { return tower->FlagCom()->FlagType > kPlayerCamp; };
    // none_of also holds for an empty set, so a battle without towers is halted at the first
    // check.
    if (std::ranges::none_of(towers, isOpponent)) TimeUtils::SetIsStop(true);
}

}  // namespace SmallGame
