#pragma once

#include <string>

#include "Scripts/SmallGame/Battle/IntentUnit/MagicIntent.h"
#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Applies the magic that has been cast, and starts a timer for each effect that wears off.
class MagicCreateSystem final : public BaseUpdateSystem, public Varnel::IInitSytstem {
public:
    using BaseUpdateSystem::BaseUpdateSystem;

    void OnInit() override;
    void Update() override;
    void DealMagicOrder(const MagicOrder& mo);

private:
    void Apply(const MagicOrder& mo, const std::string& uid, GameEntity& tower);

    MagicIntent* m_magic = nullptr;
};

}  // namespace SmallGame
