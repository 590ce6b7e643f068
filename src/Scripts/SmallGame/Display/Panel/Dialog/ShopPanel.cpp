/*
 * Connects the close button, the one control that this panel handles.
 */
#include "Scripts/SmallGame/Display/Panel/Dialog/ShopPanel.h"

namespace Game {

void ShopPanel::OnInit() {
    BasePanel::OnInit();
    BindButton("F_CloseBtn", {this, &ShopPanel::OnClickCloseBtn});
}

}  // namespace Game
