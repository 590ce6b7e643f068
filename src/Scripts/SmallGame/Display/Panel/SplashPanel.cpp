/*
 * Binds the title screen's button to the login gate and closes the screen when the gate reports
 * success; a failed login leaves it open.
 */
#include "Scripts/SmallGame/Display/Panel/SplashPanel.h"

#include "Scripts/TapManager.h"

namespace Game {

void SplashPanel::OnInit() {
    BasePanel::OnInit();
    TapManager& gate = TapManager::Instance();
    gate.Init({this, &SplashPanel::OnTapLogin});
    _TapLoginBtn = BindButton("F_TapLoginBtn", {&gate, &TapManager::Login});
}

void SplashPanel::OnTapLogin(bool ret) {
    if (ret) CloseSelf();
}

}  // namespace Game
