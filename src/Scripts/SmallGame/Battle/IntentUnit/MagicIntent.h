#pragma once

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

    MagicOrderType OrderType;
    Towers Target;
    float Val;
    // How long the effect lasts, in seconds.
    float Time;

    MagicOrder(MagicOrderType type, Towers target, float val, float time);
};

// The magic that has been cast and acts in the next tick.
class MagicIntent : public IntentQueue<MagicOrder> {
public:
    // These cast in the current battle. Speeds and defence are in ten-thousandths, times in seconds.
    static void StopAll(const MagicOrder::Towers& target, float time);
    static void AddSpeed(const MagicOrder::Towers& target, float createSoliderSpeed, float growUpSpeed,
                         float time);
    static void SetLevel(const MagicOrder::Towers& target, float addLv);
    static void SetDefense(const MagicOrder::Towers& target, float addDefense, float time);

    void SetOrder(MagicOrder order) { EnqueueOrder(std::move(order)); }
    std::optional<MagicOrder> GetOrder() { return DequeueOrder(); }
    int Count() const { return OrderCount(); }
};

}  // namespace SmallGame
