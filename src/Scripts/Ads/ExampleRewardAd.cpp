/*
 * Requests a rewarded video, keeps it in the manager's `rewardAd` when it arrives, and plays it
 * with listeners that log its progress. Control runs from `LoadReward` to the load listener, which
 * stores the video, and from `ShowReward` to the interaction listeners. Closing the first viewing
 * disposes the video and raises the result event. `rewardAd` is the shared state, and null means
 * that there is nothing to show. A close does not request the next video, so a caller has to load
 * again before the next show.
 */
#include "Scripts/Ads/ExampleRewardAd.h"

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "FrameWork/Runtime/Log.h"
#include "Scripts/Ads/CSJManager.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/VideoService.h"

namespace Game {

using namespace platform;

namespace {

// The platform log gets the message with its level from whichever thread calls. The game's own log
// gets it only on the main thread, and there as plain information even for an error.
void LogCallback(const CSJManager& example, std::string_view what, LogLevel level = LogLevel::Info) {
    const bool isMainThread = std::this_thread::get_id() == example.MainThreadId;
    platform::Log::Write(level, fmt::format("{} (on the main thread: {})", what, isMainThread));
    if (isMainThread) Log::Info(what);
}

// Empties `rewardAd` before it calls `Dispose`, so code that runs during that call already finds
// no video. With nothing loaded it does nothing, so it may be repeated.
void DisposeVideo(CSJManager& example) {
    if (const auto video = std::exchange(example.rewardAd, nullptr)) video->Dispose();
}

// Stores the video at `OnLoaded` without waiting for `OnCached`, so `ShowReward` accepts it from
// then on. A failed load is only logged and leaves `rewardAd` as it was.
class RewardVideoAdListener : public VideoLoadListener {
public:
    explicit RewardVideoAdListener(CSJManager& manager) : example(manager) {}

    void OnLoaded(std::shared_ptr<RewardVideo> video) override {
        LogCallback(example, "Video loaded");
        example.rewardAd = std::move(video);
    }
    void OnCached(RewardVideo*) override { LogCallback(example, "Video cached"); }
    void OnError(int code, const std::string& message) override {
        LogCallback(example, fmt::format("Video load failed with code {}: {}", code, message),
                    LogLevel::Error);
    }

private:
    // Held by reference, so the manager must outlive the listener.
    CSJManager& example;
};

// Logs what happens to a video, and does nothing else.
class LoggingListener : public VideoInteractionListener {
public:
    LoggingListener(CSJManager& manager, std::string subject)
        : example(manager), m_subject(std::move(subject)) {}

    void OnShown() override { Note("shown"); }
    void OnBarClicked() override { Note("bar clicked"); }
    void OnSkipped() override { Note("skipped"); }
    void OnCompleted() override { Note("completed"); }
    void OnVideoError() override { Note("failed to play"); }
    void OnRewardArrived(bool isValid, int rewardType, const std::string& extraInfo) override {
        Note(fmt::format("reward arrived: valid {}, type {}, extra \"{}\"", isValid, rewardType, extraInfo));
    }
    void OnClosed() override { Note("closed"); }

protected:
    CSJManager& example;

private:
    // With the subject "Video", `OnShown` on the main thread is logged as "Video shown (on the
    // main thread: true)".
    void Note(std::string_view what) const { LogCallback(example, fmt::format("{} {}", m_subject, what)); }

    std::string m_subject;
};

class RewardAdInteractionListener : public LoggingListener {
public:
    explicit RewardAdInteractionListener(CSJManager& manager) : LoggingListener(manager, "Video") {}

    void OnShown() override {
        LoggingListener::OnShown();
        // The price is asked for while the video is still held, because `OnClosed` lets go of it.
        ExampleRewardAd::LogMediationInfo(example);
    }
    void OnClosed() override {
        LoggingListener::OnClosed();
        // Disposed before the event is raised, so that a video which a handler of the event puts
        // into `rewardAd` is not the one thrown away.
        DisposeVideo(example);
        EventManger::Instance().Excute(ShowCSJResultEvent{ShowCSJResultEvent::kClosed});
    }
};

// A video that is watched again grants nothing in the game.
class RewardAgainAdInteractionListener : public LoggingListener {
public:
    explicit RewardAgainAdInteractionListener(CSJManager& manager)
        : LoggingListener(manager, fmt::format("Watch-again video {}", manager.MNowPlayAgainCount)) {}
};

class RewardAdPlayAgainController : public PlayAgainController {
public:
    void GetPlayAgainCondition(int nextCount, const Delegate<const PlayAgainOffer&>& answer) override {
        CSJManager& example = CSJManager::Instance();
        LogCallback(example, fmt::format("Asked for watch-again video {}", nextCount));
        // Stored before the answer is given, so whatever the answer sets off can already read it.
        example.MNextPlayAgainCount = nextCount;
        // No count is refused, and the amount in the offer follows the count: for `nextCount` 2 it
        // reads "2个".
        answer({.IsAllowed = true, .RewardName = "金币", .RewardCount = fmt::format("{}个", nextCount)});
    }
};

}  // namespace

void ExampleRewardAd::LoadReward(CSJManager& example, bool) {
    // From here until `OnLoaded` there is nothing to show, and a failed request leaves it that
    // way.
    DisposeVideo(example);
    const VideoSettings& settings = ServiceSettings::Current().Video;
    const RewardSlot slot{
        .SlotId = example.VideoId,
        .UserId = "user123",
        .Orientation = 0,
        .RewardName = "银币",
        .RewardAmount = 777,
        .MediaExtra = "media_extra",
        .Mediation = {.Extras = settings.SlotExtras, .ScenarioId = settings.ScenarioId, .BidNotify = true},
    };
    VideoService::Current().LoadRewardVideo(slot, std::make_shared<RewardVideoAdListener>(example));
}

void ExampleRewardAd::ShowReward(CSJManager& example) {
    // No load is started here, so asking again helps only once a video has been loaded by another
    // call.
    if (!example.rewardAd) {
        Log::Error("A video must be loaded before it is shown");
        EventManger::Instance().Excute(ShowTipEvent{"广告未加载"});
        return;
    }
    RewardVideo& video = *example.rewardAd;
    // The listeners and the controller are attached before `Show`, so that none of them misses
    // what playback reports at once.
    video.SetInteractionListener(std::make_shared<RewardAdInteractionListener>(example));
    video.SetPlayAgainListener(std::make_shared<RewardAgainAdInteractionListener>(example));
    video.SetPlayAgainController(std::make_shared<RewardAdPlayAgainController>());
    video.Show();
}

void ExampleRewardAd::LogMediationInfo(const CSJManager& example) {
    if (!example.rewardAd) return;
    const MediationPrice price = example.rewardAd->Price();
    Log::Info(
        fmt::format("Video from \"{}\", slot \"{}\", eCPM {}", price.Network, price.SlotId, price.Ecpm));
}

}  // namespace Game
