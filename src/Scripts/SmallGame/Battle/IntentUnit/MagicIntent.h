#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/SmallGame/Battle/IntentUnit/IntentQueue.h"

namespace SmallGame {

// Buff and magic values are configured in ten-thousandths.
constexpr float kBuffScale = 10000;

enum class MagicOrderType { StopAll, SetCreateSpeed, SetUpSpeed, SetLevel, SetDefense };

// One effect for some towers.
struct MagicOrder {
    using Towers = std::vector<std::string>;
    // The caster's list itself: the orders of one cast share it, and see what the caster changes in it before
    // they act. No list means no tower.
    using TowerList = std::shared_ptr<const Towers>;

    MagicOrderType OrderType;
    TowerList Target;
    float Val;
    // How long the effect lasts, in seconds.
    float Time;

    MagicOrder(MagicOrderType type, TowerList target, float val, float time);
};

// The magic that has been cast and acts in the next tick.
class MagicIntent : public IntentQueue<MagicOrder> {
public:
    // These cast in the current battle. Speeds and defence are in ten-thousandths, times in seconds.
    static void StopAll(const MagicOrder::TowerList& target, float time);
    static void AddSpeed(const MagicOrder::TowerList& target, float createSoliderSpeed, float growUpSpeed,
                         float time);
    static void SetLevel(const MagicOrder::TowerList& target, float addLv);
    static void SetDefense(const MagicOrder::TowerList& target, float addDefense, float time);

    void SetOrder(MagicOrder order) { EnqueueOrder(std::move(order)); }
    std::optional<MagicOrder> GetOrder() { return DequeueOrder(); }
    int Count() const { return OrderCount(); }
};

}  // namespace SmallGame
