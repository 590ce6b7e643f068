/*
 * Describes the stored fields of nodes and conditions, and picks the way out of a node by asking
 * its conditions in order.
 */
#include "engine/runtime/machines/FSMPart.h"

#include <algorithm>
#include <utility>

namespace Kesmer {

using namespace platform;

void FSMCondition::Describe(TypeBuilder<FSMCondition>& type) {
    type.Field("ToNodeName", &FSMCondition::ToNodeName)
        .Field("BelongName", &FSMCondition::BelongName)
        .Field("sort", &FSMCondition::sort);
}

void FSMNode::Describe(TypeBuilder<FSMNode>& type) {
    type.Field("NodeName", &FSMNode::NodeName).Field("Pos", &FSMNode::Pos);
}

const FSMCondition* FSMNode::HandleUpdate(FSMachine& machine) {
    for (const auto& condition : mToCondition) {
        // The node still owns the result, which the next `RegCondition` may destroy.
        if (condition->Judge(machine)) return condition.get();
    }
    return nullptr;
}

void FSMNode::RegCondition(FSMConditions conditions) {
    mToCondition = std::move(conditions);
    // Stable, so equal values keep their given order: sorts 1, 0, 0 become the second, the third,
    // then the first.
    std::ranges::stable_sort(mToCondition, {}, &FSMCondition::sort);
}

}  // namespace Kesmer
