/*
 * Counts ticks and lets RandomLinks order roads for the marked camps, drawing from the shared
 * random generator.
 */
#include "Scripts/SmallGame/Battle/System/AI/RandomAISystem.h"

#include "Scripts/SmallGame/Battle/System/AI/RandomLinks.h"
#include "platform/core/Random.h"

namespace SmallGame {

RandomAISystem::RandomAISystem(const std::shared_ptr<IContexHelp>& help)
    : BaseUpdateSystem(help),
      m_group(help->Game().GetGroup(GameMatcher::AllOf({GameMatcher::FlagType, GameMatcher::RandomAI}))) {}

void RandomAISystem::Update() {
    constexpr int kOrderInterval = 7;
    // The counter starts at -20, so the first orders come on the 27th tick and later ones seven
    // ticks apart.
    if (++m_waitTick < kOrderInterval) return;
    m_waitTick = 0;
    RandomLinks::Order(m_help->Game(), m_group,
                       [](int bound) { return platform::Random::Shared().Range(0, bound); });
}

}  // namespace SmallGame
