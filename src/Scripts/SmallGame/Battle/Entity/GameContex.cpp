/*
 * Sets up the group that finds the clock and makes side records on demand.
 */
#include "Scripts/SmallGame/Battle/Entity/GameContex.h"

#include <utility>

#include "Scripts/SmallGame/Battle/Entity/GameMatcher.h"

namespace SmallGame {

// The base is constructed before the member, so GetGroup can already be called here.
GameContex::GameContex(int componetCount, int startIndex, EntityFactory entityFactory)
    : Contex(componetCount, startIndex, std::move(entityFactory)),
      m_timeGroup(GetGroup(GameMatcher::AllOf({GameMatcher::Time}))) {}

// GetInfo comes here after its lookup has failed.
GameInfo& GameContex::CreateInfo(const GameEntity& entity) {
    return *m_links.emplace(entity.CreateID(), std::make_unique<GameInfo>()).first->second;
}

ITimeComponent* GameContex::Time() const {
    const GameEntity* clock = CurTimeEntity();
    return clock ? static_cast<ITimeComponent*>(clock->GetBaseCom(TimeComponent::kId)) : nullptr;
}

}  // namespace SmallGame
