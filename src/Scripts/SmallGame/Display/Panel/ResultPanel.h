#pragma once

#include "FrameWork/Runtime/UI/BasePanel.h"

namespace Game {

class XText;

// The end of a battle. After a win the player takes the gold, or twice as much for a video; after a loss
// they play again or go back to the menu.
class ResultPanel : public BasePanel {
public:
    void OnInit() override;
    // The record already counts this result.
    void SetResult(bool isSuccess);
    // Pays that much gold and goes back to the menu.
    void GetReward(int num);

private:
    void OnClickComfirmBtn() { GetReward(_GoldReward); }
    void OnClickDoubleBtn();
    void OnVideoResult(bool isWatched);
    void OnClickReplayBtn();
    void OnClickBackBtn();

    platform::Ref<XButton> _DoubleBtn;
    platform::Ref<XButton> _ComfirmBtn;
    platform::Ref<XButton> _ReplayBtn;
    platform::Ref<XButton> _BackBtn;
    platform::Ref<XText> _GoldTxt;
    platform::Ref<XText> _WinGoldTxt;
    int _GoldReward = 0;
};

}  // namespace Game
