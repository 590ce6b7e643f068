#pragma once

#include "FrameWork/Runtime/Event/Events.h"
#include "platform/core/Delegate.h"

namespace Game {

// The panels' one entry to rewarded videos. On Android they come from the video service; the mini-game
// platforms have none, and anywhere else the reward is granted without one.
class AdManager {
public:
    static void InitAd();

    // Calls back with true once the player may have the reward, and never when there is no video to show.
    // Only the latest callback is kept. Bind it to its panel, so that it ends with it.
    static void ShowAd(platform::Delegate<bool> callBack);

    static void OnCSJAdResult(ShowCSJResultEvent evt);
};

}  // namespace Game
