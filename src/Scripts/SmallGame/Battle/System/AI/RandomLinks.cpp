/*
 * Picks random pairs of towers and orders roads between them, with the caller supplying the random
 * numbers.
 */
#include "Scripts/SmallGame/Battle/System/AI/RandomLinks.h"

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"

namespace SmallGame::RandomLinks {

const GameEntity* RandomEntity(const GameEntitySet& entities, const Draw& draw) {
    // For three entities the draw is 0 to 3: both 0 and 1 stop at the first, 2 at the second, 3 at
    // the third. An entity that is not a tower passes the choice on to the next, and null results
    // if none follows.
    int toSkip = draw(entities.Count() + 1);
    for (const GameEntity* entity : entities) {
        if (--toSkip <= 0 && GameUtils::IsTower(*entity)) return entity;
    }
    return nullptr;
}

void Order(GameContex& contex, const GameGroup& controllers, const Draw& draw) {
    for (const GameEntity* controller : controllers) {
        const int camp = controller->FlagCom()->FlagType;
        // The source is drawn before the target, in separate statements, so a seeded generator is
        // used in a fixed order.
        const GameEntity* from = RandomEntity(ContexExtension::GetCurFlagEntity(contex, camp), draw);
        const GameEntity* to =
            RandomEntity(ContexExtension::GetCurGameTypeEntity(contex, SmallGameType::Tower), draw);
        if (from && to) GameUtils::SetLink(camp, from->UIDCom()->UID, to->UIDCom()->UID);
    }
}

}  // namespace SmallGame::RandomLinks
