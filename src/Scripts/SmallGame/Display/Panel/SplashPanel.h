#pragma once

#include "FrameWork/Runtime/UI/BasePanel.h"

namespace Game {

// The title screen. It covers the game and takes all input until the login gate lets the player in.
class SplashPanel : public BasePanel {
public:
    void OnInit() override;

private:
    void OnTapLogin(bool ret);

    platform::Ref<XButton> _TapLoginBtn;
};

}  // namespace Game
