/*
 * Writes the components that concern roads: a tower's list of roads, a request to link or break,
 * the two ends of a line and a road's id. The setters follow the same pattern as those in
 * GameEntity.cpp.
 */
#include <utility>

#include "Scripts/SmallGame/Battle/Entity/GameEntity.h"
#include "Scripts/SmallGame/Core/ComponentPool.h"

namespace SmallGame {

using Varnel::ComponentPool;

void GameEntity::SetLinkRoads(std::shared_ptr<RoadList> roads, int maxCount) {
    auto com = ComponentPool::GetUnit<LinkRoadsComponent>();
    // Only the pointer moves in, so later changes that the caller makes to the list show through
    // the component.
    com->CurRoads = std::move(roads);
    com->MaxCount = maxCount;
    AddComponent(std::move(com));
}

void GameEntity::SetLink(SetLinkType ctrl, std::string p1, std::string p2, int flag) {
    auto com = ComponentPool::GetUnit<SetLinkComponent>();
    com->Control = ctrl;
    // The order matters: p1 is the start tower and p2 the one the road leads to.
    com->P = std::move(p1);
    com->ToP = std::move(p2);
    com->Flag = flag;
    AddComponent(std::move(com));
}

void GameEntity::SetLinePoint(std::string sp, std::string dp) {
    auto com = ComponentPool::GetUnit<LinePointComponent>();
    com->Sp = std::move(sp);
    com->Dp = std::move(dp);
    AddComponent(std::move(com));
}

void GameEntity::SetRoadID(std::string roadId) {
    auto com = ComponentPool::GetUnit<RoadIDComponent>();
    com->RoadID = std::move(roadId);
    AddComponent(std::move(com));
}

}  // namespace SmallGame
