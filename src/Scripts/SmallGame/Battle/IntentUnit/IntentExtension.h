/*
 * Saves callers from naming a unit's type: each function asks the blackboard for one type and
 * returns the unit by reference. The type is the only key, so a unit that is to be kept apart
 * needs a type of its own.
 */
#pragma once

#include "Scripts/SmallGame/Battle/IntentUnit/AITickIntent.h"
#include "Scripts/SmallGame/Battle/IntentUnit/BuffIntent.h"
#include "Scripts/SmallGame/Battle/IntentUnit/LevelDataIntent.h"
#include "Scripts/SmallGame/Battle/IntentUnit/MagicIntent.h"
#include "Scripts/SmallGame/Battle/IntentUnit/NoviceIntent.h"
#include "Scripts/SmallGame/Battle/IntentUnit/TowerOrderUnit.h"
#include "Scripts/SmallGame/Battle/Tools/LayerIntent.h"

// The units of a blackboard by name.

namespace SmallGame::IntentExtension {

// Keep the result as a reference: a plain auto would copy the unit, and changes to the copy would
// not reach the blackboard.
inline LevelDataIntent& LevelData(LayerIntent& intent) {
    return intent.GetData<LevelDataIntent>();
}
inline BuffIntent& Buff(LayerIntent& intent) {
    return intent.GetData<BuffIntent>();
}
inline TowerOrderUnit& Order(LayerIntent& intent) {
    return intent.GetData<TowerOrderUnit>();
}
inline MagicIntent& Magic(LayerIntent& intent) {
    return intent.GetData<MagicIntent>();
}
// A different type from the one behind Order, so the two never share a queue.
inline OutTowerOrderUnit& OutOrder(LayerIntent& intent) {
    return intent.GetData<OutTowerOrderUnit>();
}
inline AITickIntent& AITick(LayerIntent& intent) {
    return intent.GetData<AITickIntent>();
}
inline NoviceIntent& Novice(LayerIntent& intent) {
    return intent.GetData<NoviceIntent>();
}

}  // namespace SmallGame::IntentExtension
