/*
 * Fills a confirmation dialog and passes the player's choice on. `ShowPanel` hands its arguments
 * to `SetInfo`, which stores the callback; either button then leads to `Answer`.
 */
#include "Scripts/SmallGame/Display/Panel/Dialog/SecondPanel.h"

#include <utility>

#include "FrameWork/Runtime/UI/UIManager.h"
#include "FrameWork/Runtime/UI/Widgets.h"
#include "FrameWork/Runtime/UI/XButton.h"

namespace Game {

using namespace platform;

void SecondPanel::ShowPanel(Delegate<bool> call, std::string title, std::string desc, bool hasCancel) {
    UIManager::Instance().Open(&SecondPanel::SetInfo, std::move(call), std::move(title), std::move(desc),
                               hasCancel);
}

void SecondPanel::OnInit() {
    BasePanel::OnInit();
    _ComfirmBtn = BindButton("F_ComfirmBtn", {this, &SecondPanel::OnComfirmBtnClick});
    _CancelBtn = BindButton("F_CancelBtn", {this, &SecondPanel::OnCancelBtnClick});
    _TitleTxt = GetFObject<XText>("F_Title");
    _DescTxt = GetFObject<XText>("F_Txt");
}

void SecondPanel::SetInfo(Delegate<bool> call, std::string title, std::string desc, bool hasCancel) {
    if (!title.empty()) _TitleTxt->SetText(std::move(title));
    if (!desc.empty()) _DescTxt->SetText(std::move(desc));
    _CallBack = std::move(call);
    // Without the cancel button, confirming is the one answer that this dialog's own buttons
    // offer.
    _CancelBtn->Object().SetActive(hasCancel);
}

void SecondPanel::Answer(bool isConfirmed) {
    // Closing comes first, so that a callback which opens this dialog again does not have its new
    // dialog closed here.
    CloseSelf();
    _CallBack(isConfirmed);
}

}  // namespace Game
