#include "platform/core/Ref.h"

namespace platform {

RefBase::RefBase(const Tracked* target) {
    if (!target) return;
    Life*& life = target->m_self.m_life;
    if (!life) life = new Life{const_cast<Tracked*>(target), 1};
    m_life = life;
    ++m_life->Shares;
}

void RefBase::ThrowStale() {
    throw StaleRefError();
}

void RefBase::Free(Life* life) noexcept {
    delete life;
}

void Tracked::EndLife() {
    const RefBase self(this);
    self.m_life->Target = nullptr;
}

}  // namespace platform
