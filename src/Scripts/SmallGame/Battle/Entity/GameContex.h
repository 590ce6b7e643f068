#pragma once

#include <cstdint>
#include <memory>

#include <tsl/ordered_map.h>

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
    GameInfo& GetInfo(const GameEntity& entity) {
        const auto found = m_links.find(entity.CreateID());
        return found != m_links.end() ? *found->second : CreateInfo(entity);
    }
    void ClearInfo(const GameEntity& entity) { m_links.unordered_erase(entity.CreateID()); }
    int InfoCount() const { return static_cast<int>(m_links.size()); }

private:
    using Link = std::pair<std::int64_t, std::unique_ptr<GameInfo>>;

    GameInfo& CreateInfo(const GameEntity& entity);

    GameGroup& m_timeGroup;
    // By creation id. A flat map, because every soldier looks here in every tick.
    tsl::ordered_map<std::int64_t, std::unique_ptr<GameInfo>, std::hash<std::int64_t>, std::equal_to<>,
                     std::allocator<Link>, std::vector<Link>>
        m_links;
};

}  // namespace SmallGame
