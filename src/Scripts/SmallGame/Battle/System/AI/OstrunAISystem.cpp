/*
 * Creates scored cores on demand and steps them in the order of their creation. Controllers do not
 * exist yet when the system is constructed, so Update compares the group with the cores and fills
 * in what is missing. Each core is keyed by camp and keeps a reference to the same group.
 */
#include "Scripts/SmallGame/Battle/System/AI/OstrunAISystem.h"

#include <cmath>
#include <utility>

#include "Scripts/SmallGame/Battle/Compoent/OstrunAIComponent.h"
#include "Scripts/SmallGame/Battle/System/AI/OstrunAICore.h"
#include "Scripts/SmallGame/Battle/System/AI/OstrunAICoreEx.h"
#include "platform/core/Random.h"

namespace SmallGame {
namespace {

// Several opponents get different reaction times, so that they do not act in step. The factor lies from 0.85
// to 1.15, both ends included.
float DrawReactionFactor() {
    // A float holds every 24-bit integer exactly, so the last step divides to exactly 1 and the
    // upper end can be reached.
    constexpr int kStepBits = 24;
    constexpr auto kLastStep = static_cast<float>((1 << kStepBits) - 1);
    const auto step = static_cast<float>(platform::Random::Shared().NextBits() >> (64 - kStepBits));
    return std::lerp(0.85f, 1.15f, step / kLastStep);
}

}  // namespace

OstrunAISystem::OstrunAISystem(const std::shared_ptr<IContexHelp>& help)
    : BaseUpdateSystem(help),
      m_group(help->Game().GetGroup(GameMatcher::AllOf({GameMatcher::OstrunAI, GameMatcher::FlagType}))) {}

void OstrunAISystem::Update() {
    if (std::cmp_not_equal(m_group.Count(), mAICores.size())) {
        for (const GameEntity* controller : m_group) {
            const int camp = controller->FlagCom()->FlagType;
            // Two controllers of one camp share a core. A core is kept even after its controller
            // leaves the group.
            if (mAICores.count(camp) == 0) mAICores.emplace(camp, CreateCore(*controller));
        }
    }
    for (const auto& [camp, core] : mAICores) core->Update();
}

std::unique_ptr<OstrunAISystem::IAICore> OstrunAISystem::CreateCore(const GameEntity& controller) const {
    // A lone opponent keeps the unscaled reaction time. The factor is drawn once, when the core is
    // made.
    const float dp = m_group.Count() == 1 ? 1 : DrawReactionFactor();
    const int camp = controller.FlagCom()->FlagType;
    if (controller.GetComponent<IOstrunAIComponent>(ComponentType::OstrunAI)->UseAI == 1) {
        return std::make_unique<OstrunAICoreEx>(*m_help, camp, m_group, dp);
    }
    return std::make_unique<OstrunAICore>(*m_help, camp, m_group, dp);
}

}  // namespace SmallGame
