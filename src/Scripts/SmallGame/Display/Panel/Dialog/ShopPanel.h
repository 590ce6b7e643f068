#pragma once

#include "FrameWork/Runtime/Reward.h"
#include "FrameWork/Runtime/UI/BasePanel.h"

namespace Game {

// The shop, which has nothing on sale.
class ShopPanel : public BasePanel {
public:
    struct ShopItem {
        Reward Price;
        Reward Item;
    };

    void OnInit() override;

private:
    void OnClickCloseBtn() { CloseSelf(); }
};

}  // namespace Game
