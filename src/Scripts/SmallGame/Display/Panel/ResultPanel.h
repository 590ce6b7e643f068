#pragma once

#include "FrameWork/Runtime/UI/BasePanel.h"

namespace Game {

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

    int _GoldReward = 0;
};

}  // namespace Game
