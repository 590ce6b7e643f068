/*
 * Passes the player's orders on as link and break requests, with kAnyCamp in the place where a
 * camp would be named.
 */
#include "Scripts/SmallGame/Battle/IntentUnit/InputOrder.h"

#include "Scripts/SmallGame/Battle/Compoent/FlagTypeComponent.h"
#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"

namespace SmallGame::InputOrder {

void Link(const std::string& p1, const std::string& p2) {
    GameUtils::SetLink(kAnyCamp, p1, p2);
}

void Break(const std::string& p1, const std::string& p2) {
    GameUtils::SetBreak(kAnyCamp, p1, p2);
}

}  // namespace SmallGame::InputOrder
