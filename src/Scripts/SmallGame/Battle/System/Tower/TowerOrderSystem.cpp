/*
 * Empties the order queue each tick and turns each accepted order into a request entity, which
 * LinkTowerSystem checks and carries out.
 */
#include "Scripts/SmallGame/Battle/System/Tower/TowerOrderSystem.h"

#include <optional>

#include "Scripts/SmallGame/Battle/IntentUnit/InputOrder.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "platform/core/text/NumberText.h"

namespace SmallGame {

using platform::NumberText;

void TowerOrderSystem::OnInit() {
    m_orders = &IntentExtension::Order(m_help->Intent());
}

void TowerOrderSystem::Update() {
    if (!m_orders) return;
    while (const std::optional<TowerOrder> order = m_orders->DequeueOrder()) {
        // Only links are held to the tutorial's road; a break passes even then. Refused links and
        // other keys leave the queue without effect.
        if (order->Key == InputOrder::TowerBreak) {
            m_help->Game().CreateEntity().SetLink(SetLinkType::Break, order->P1, order->P2, order->Flag);
        } else if (order->Key == InputOrder::TowerLink && IsLinkAllowed(*order)) {
            m_help->Game().CreateEntity().SetLink(SetLinkType::LinkTo, order->P1, order->P2, order->Flag);
        }
    }
}

// Outside the clamp each link passes. Under it both ends must match in order: if the tutorial
// wants 1 to 2, an order from 2 to 1 is refused. Its numbers are written as text to compare with
// the order's names.
bool TowerOrderSystem::IsLinkAllowed(const TowerOrder& order) const {
    const NoviceIntent& novice = IntentExtension::Novice(m_help->Intent());
    return !novice.IsClamp() ||
           (order.P1 == NumberText::Write(novice.P1) && order.P2 == NumberText::Write(novice.P2));
}

}  // namespace SmallGame
