#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"
#include "Scripts/SmallGame/Display/Records/SoldierInfo.h"

namespace SmallGame {

// Copies the soldiers' positions into their views in every tick of the simulation. The objects follow once a
// frame, in the display world.
class RenderPosSystem final : public BaseUpdateSystem {
public:
    explicit RenderPosSystem(const std::shared_ptr<IContexHelp>& help)
        : BaseUpdateSystem(help),
          m_shown(help->Game().GetGroup(GameMatcher::AllOf({GameMatcher::Pos, GameMatcher::View}))) {}

    void Update() override {
        for (const GameEntity* soldier : m_shown) soldier->ViewCom()->View->posD.pos = soldier->PosCom()->Pos;
    }

private:
    GameGroup& m_shown;
};

}  // namespace SmallGame
