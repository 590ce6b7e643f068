#pragma once

#include <cstdint>
#include <unordered_map>

#include "Scripts/SmallGame/Battle/Compoent/TimeComponent.h"
#include "Scripts/SmallGame/Battle/Entity/GameEntity.h"
#include "Scripts/SmallGame/Battle/Entity/GameInfo.h"
#include "Scripts/SmallGame/Core/Contex.h"

namespace SmallGame {

using GameGroup = Varnel::IEGroup<GameEntity>;
using GameEntitySet = Varnel::EntitySet<GameEntity>;
using GameCollector = Varnel::Collector<GameEntity>;

// The entities of one battle, with their side records and the clock.
class GameContex : public Varnel::Contex<GameEntity> {
public:
    GameContex(int componetCount, int startIndex, EntityFactory entityFactory);

    // Both are null until the time system has made the clock.
    GameEntity* CurTimeEntity() const { return m_timeGroup.GetSingleEntity(); }
    ITimeComponent* Time() const;

    // Made on first use; it keeps its address until ClearInfo.
    GameInfo& GetInfo(const GameEntity& entity) { return m_links[entity.CreateID()]; }
    void ClearInfo(const GameEntity& entity) { m_links.erase(entity.CreateID()); }
    int InfoCount() const { return static_cast<int>(m_links.size()); }

private:
    GameGroup& m_timeGroup;
    std::unordered_map<std::int64_t, GameInfo> m_links;
};

}  // namespace SmallGame
