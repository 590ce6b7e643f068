#pragma once

#include "FrameWork/Runtime/UI/BasePanel.h"

namespace SmallGame {

// The place for a panel about the battle's buffs. It has no children, so it skips the base's set-up.
class SmallGameBuffPlane : public ::Game::BasePanel {
public:
    void OnInit() override {}
};

}  // namespace SmallGame
