#pragma once

#include <vector>

#include "FrameWork/Runtime/UI/BasePanel.h"
#include "FrameWork/Runtime/UI/XGroup.h"

namespace Game {

// The seven-day sign-in calendar. It pays the gold of the current calendar day once a day, or twice that
// after a video; `Data::Sign` decides whether today is still open.
class SignPanel : public BasePanel {
public:
    void OnInit() override;
    void Refresh();

private:
    void RenderItem(int index, FUniversalPanel& item);
    void OnSignBtnClick();
    void OnDoubleBtnClick();
    void OnDoubleSignBtnClick() {}
    void OnAdResult(bool ret);
    void Sign(int num);
    void OnClickCloseBtn() { CloseSelf(); }
    void OnDayRefresh(DayRefreshEvent) { Refresh(); }

    std::vector<int> signReward{20, 30, 35, 40, 45, 50, 70};
    XGroup<FUniversalPanel> _ItemGroup;
    platform::Ref<XButton> _SignBtn;
    platform::Ref<XButton> _DoubleSignBtn;
    bool _HasSign = false;
    // The calendar day shown as today's, counted from 0.
    int _SignDay = 0;
};

}  // namespace Game
