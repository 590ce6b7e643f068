/*
 * Gives the display the simulation's road reports one at a time, from the out-order queue on the
 * server context's blackboard.
 */
#include "Scripts/SmallGame/Battle/IntentUnit/OutputOrder.h"

#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"

namespace SmallGame::OutputOrder {

std::optional<TowerOrder> GetCurOrder() {
    return IntentExtension::OutOrder(Contexs::Server().Intent()).DequeueOrder();
}

}  // namespace SmallGame::OutputOrder
