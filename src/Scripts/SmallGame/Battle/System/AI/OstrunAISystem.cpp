#include "Scripts/SmallGame/Battle/System/AI/OstrunAISystem.h"

#include <utility>

#include "Scripts/SmallGame/Battle/Compoent/OstrunAIComponent.h"
#include "Scripts/SmallGame/Battle/System/AI/OstrunAICore.h"
#include "Scripts/SmallGame/Battle/System/AI/OstrunAICoreEx.h"
#include "platform/core/Random.h"

namespace SmallGame {

OstrunAISystem::OstrunAISystem(const std::shared_ptr<IContexHelp>& help)
    : BaseUpdateSystem(help),
      m_group(help->Game().GetGroup(GameMatcher::AllOf({GameMatcher::OstrunAI, GameMatcher::FlagType}))) {}

void OstrunAISystem::Update() {
    if (std::cmp_not_equal(m_group.Count(), mAICores.size())) {
        for (const GameEntity* controller : m_group) {
            const int camp = controller->FlagCom()->FlagType;
            if (mAICores.count(camp) == 0) mAICores.emplace(camp, CreateCore(*controller));
        }
    }
    for (const auto& [camp, core] : mAICores) core->Update();
}

std::unique_ptr<OstrunAISystem::IAICore> OstrunAISystem::CreateCore(const GameEntity& controller) const {
    // Several opponents get different reaction times, so that they do not act in step.
    const float dp = m_group.Count() == 1 ? 1 : platform::Random::Shared().Range(0.85f, 1.15f);
    const int camp = controller.FlagCom()->FlagType;
    if (controller.GetComponent<IOstrunAIComponent>(ComponentType::OstrunAI)->UseAI == 1) {
        return std::make_unique<OstrunAICoreEx>(*m_help, camp, m_group, dp);
    }
    return std::make_unique<OstrunAICore>(*m_help, camp, m_group, dp);
}

}  // namespace SmallGame
