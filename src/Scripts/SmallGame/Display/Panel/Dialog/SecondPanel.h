#pragma once

#include <string>

#include "FrameWork/Runtime/UI/BasePanel.h"

namespace Game {

class XText;

// A dialog that asks the player to confirm something and reports the answer to a callback, if there is one.
class SecondPanel : public BasePanel {
public:
    // Opens the dialog; the caller does not wait. An empty title or description keeps the template's.
    static void ShowPanel(platform::Delegate<bool> call, std::string title, std::string desc, bool hasCancel);

    void OnInit() override;
    void SetInfo(platform::Delegate<bool> call, std::string title, std::string desc, bool hasCancel);

private:
    void OnComfirmBtnClick() { Answer(true); }
    void OnCancelBtnClick() { Answer(false); }

    void Answer(bool isConfirmed);

    platform::Ref<XButton> _ComfirmBtn;
    platform::Ref<XButton> _CancelBtn;
    platform::Ref<XText> _TitleTxt;
    platform::Ref<XText> _DescTxt;
    platform::Delegate<bool> _CallBack;
};

}  // namespace Game
