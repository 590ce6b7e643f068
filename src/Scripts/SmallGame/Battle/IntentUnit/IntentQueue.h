#pragma once

#include <optional>
#include <queue>
#include <utility>

#include "Scripts/SmallGame/Battle/Tools/LayerIntent.h"

namespace SmallGame {

// A unit through which one side passes orders to the other, oldest first.
template <class TOrder>
class IntentQueue : public IIntentUnit {
public:
    void EnqueueOrder(TOrder order) { m_orders.push(std::move(order)); }

    std::optional<TOrder> DequeueOrder() {
        if (m_orders.empty()) return std::nullopt;
        TOrder oldest = std::move(m_orders.front());
        m_orders.pop();
        return oldest;
    }

    int OrderCount() const { return static_cast<int>(m_orders.size()); }

private:
    std::queue<TOrder> m_orders;
};

}  // namespace SmallGame
