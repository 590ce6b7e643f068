/*
 * Answers the start and each load from a routine after a wait, with the outcome taken from the
 * settings at that moment, so callers meet the same delayed callbacks on success and on failure.
 */
#include "platform/services/LocalVideoService.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/routines/Routines.h"
#include "platform/services/LocalVideo.h"
#include "platform/services/ServiceSettings.h"

namespace platform {

std::unique_ptr<VideoService> VideoService::MakeDefault() {
    return std::make_unique<LocalVideoService>();
}

void LocalVideoService::Init(const VideoConfig& config) {
    if (config.Debug) Log::Info("No advertising service is connected; videos are placeholders");
}

void LocalVideoService::Start(StartCallback onStarted) {
    Routines::Start(*this, FinishStart(std::move(onStarted)));
}

void LocalVideoService::LoadRewardVideo(const RewardSlot& slot, std::shared_ptr<VideoLoadListener> listener) {
    Routines::Start(*this, Load(slot.SlotId, std::move(listener)));
}

Routine LocalVideoService::FinishStart(StartCallback onStarted) {
    co_await NextFrame();
    // Set before the callback, so that IsReady already agrees with what the callback is told.
    m_isReady = !ServiceSettings::Current().Local.VideoStartFails;
    onStarted(m_isReady, m_isReady ? "Started" : "The settings make the start fail");
}

// The parameters are held by value because the routine outlives the call that started it; a
// reference into the caller's slot could dangle after the wait.
Routine LocalVideoService::Load(std::string slotId, std::shared_ptr<VideoLoadListener> listener) {
    co_await WaitRealSeconds(kLoadSeconds);
    if (const int code = ServiceSettings::Current().Local.VideoLoadError; code != 0) {
        listener->OnError(code, "The settings make the load fail");
        co_return;
    }
    const auto video = std::make_shared<LocalVideo>(std::move(slotId));
    // OnLoaded hands over shared ownership, OnCached only a plain pointer to the same video. The
    // local pointer keeps it alive through both calls, even if the listener lets go in the first.
    listener->OnLoaded(video);
    listener->OnCached(video.get());
}

}  // namespace platform
