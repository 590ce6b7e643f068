#pragma once

namespace Game {

class CSJManager;

// Loads and shows one rewarded video at a time for a `CSJManager`, and listens to it. Closing the video
// raises `ShowCSJResultEvent`, whether or not the service has reported the reward.
class ExampleRewardAd {
public:
    // Replaces the loaded video. `isM` makes no difference.
    static void LoadReward(CSJManager& example, bool isM);
    // Tells the player when no video is loaded.
    static void ShowReward(CSJManager& example);
    static void LogMediationInfo(const CSJManager& example);
};

}  // namespace Game
