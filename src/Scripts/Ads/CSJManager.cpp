/*
 * Configures and starts the video service from the service settings, then loads a rewarded video
 * once the service reports success. `InitAd` has to come first, since it stores the slot id and
 * the thread id that the loading code and its log lines read. Loading and showing are handed to
 * `ExampleRewardAd`, which keeps the loaded video in this object's `rewardAd`.
 */
#include "Scripts/Ads/CSJManager.h"

#include <fmt/format.h>

#include "FrameWork/Runtime/Log.h"
#include "Scripts/Ads/ExampleRewardAd.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/VideoService.h"

namespace Game {

using namespace platform;

void CSJManager::InitAd() {
    MainThreadId = std::this_thread::get_id();
    AppID = ServiceSettings::Current().Video.AppId;
    VideoId = ServiceSettings::Current().Video.SlotId;

    VideoService& service = VideoService::Current();
    service.Init({
        .AppId = AppID,
        .AppName = "APP测试媒体",
        .UseMediation = true,
        .Debug = true,
        .Mediation = GetMediationConfig(),
        .Privacy = GetPrivacyConfiguration(),
    });
    // The outcome arrives in `SdkInitCallback`, so the first video is requested there and not
    // here.
    service.Start({this, &CSJManager::SdkInitCallback});
}

MediationConfig CSJManager::GetMediationConfig() {
    const VideoSettings& settings = ServiceSettings::Current().Video;
    return {.CustomLocalConfig = settings.MediationConfig, .Segment = settings.Segment};
}

PrivacyConfig CSJManager::GetPrivacyConfiguration() {
    return {
        .CanUsePhoneState = false,
        .CanUseLocation = false,
        .Latitude = 39.4,
        .Longitude = 115.7,
        .UserPrivacy = {{"motion_info", "1"},
                        {"bum_limit_personal_cpus", "0"},
                        {"installUninstallListen", "1"}},
        .Mediation = {.ProgrammaticRecommend = false, .CanUseOaid = false, .LimitPersonalAds = false},
    };
}

void CSJManager::SdkInitCallback(bool success, const std::string& message) {
    Log::Info(fmt::format("Video service start: success {}, ready {}: {}", success,
                          VideoService::Current().IsReady(), message));
    // After a failed start no video is requested, and as long as `rewardAd` is null `ShowRewardAd`
    // ends in a tip.
    if (success) LoadRewardAd();
}

void CSJManager::LoadRewardAd() {
    ExampleRewardAd::LoadReward(*this, false);
}

void CSJManager::ShowRewardAd() {
    ExampleRewardAd::ShowReward(*this);
}

}  // namespace Game
