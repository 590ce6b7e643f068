#pragma once

#include <memory>
#include <string>
#include <thread>

#include "FrameWork/Runtime/Singleton.h"
#include "platform/services/RewardVideo.h"
#include "platform/services/VideoConfig.h"

namespace Game {

// Sets up the video service and holds the one video that is ready to be shown. A failed start or load is
// logged and not tried again.
class CSJManager : public Singleton<CSJManager> {
public:
    // From the settings.
    std::string AppID;
    std::string VideoId;

    std::shared_ptr<platform::RewardVideo> rewardAd;
    // The thread that ran `InitAd`, on which the service is expected to call back.
    std::thread::id MainThreadId;
    // The watch-again count that the service offered last, and that of the video being watched.
    int MNextPlayAgainCount = 0;
    int MNowPlayAgainCount = 0;

    void InitAd();
    static platform::MediationConfig GetMediationConfig();
    static platform::PrivacyConfig GetPrivacyConfiguration();
    void SdkInitCallback(bool success, const std::string& message);

    void LoadRewardAd();
    void LoadMediationRewardAd() { LoadRewardAd(); }
    void ShowRewardAd();
    void ShowMediationRewardAd() { ShowRewardAd(); }
};

}  // namespace Game
