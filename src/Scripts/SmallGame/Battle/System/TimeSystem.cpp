/*
 * Adds the clock entity to the context on construction and counts its tick up by one on each
 * update.
 */
#include "Scripts/SmallGame/Battle/System/TimeSystem.h"

#include <utility>

#include "Scripts/SmallGame/Battle/Tools/TruncateToInt.h"
#include "Scripts/SmallGame/Battle/Utils/TimeUtils.h"
#include "Scripts/SmallGame/Core/ComponentPool.h"

namespace SmallGame {

TimeSystem::TimeSystem(const std::shared_ptr<IContexHelp>& help) : BaseUpdateSystem(help) {
    auto clock = Varnel::ComponentPool::GetUnit<TimeComponent>();
    clock->Tick = 0;
    // The inverse of the frame time, cut to a whole number: 0.3 would give 3.
    clock->Frame = TruncateToInt(1 / TimeUtils::FrameTime());
    help->Game().CreateEntity().AddComponent(std::move(clock));
}

void TimeSystem::Update() {
    if (ITimeComponent* clock = m_help->Game().Time()) ++clock->Tick;
}

}  // namespace SmallGame
