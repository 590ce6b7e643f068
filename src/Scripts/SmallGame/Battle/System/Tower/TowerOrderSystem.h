#pragma once

#include "Scripts/SmallGame/Battle/IntentUnit/TowerOrderUnit.h"
#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Turns the queued road orders into requests for the link system. The tutorial lets only its own road be
// laid.
class TowerOrderSystem final : public BaseUpdateSystem, public Varnel::IInitSytstem {
public:
    using BaseUpdateSystem::BaseUpdateSystem;

    void OnInit() override;
    void Update() override;

private:
    bool IsLinkAllowed(const TowerOrder& order) const;

    TowerOrderUnit* m_orders = nullptr;
};

}  // namespace SmallGame
