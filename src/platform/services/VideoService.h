#pragma once

#include <memory>
#include <string>

#include "platform/core/Delegate.h"
#include "platform/core/Provider.h"
#include "platform/services/RewardVideo.h"
#include "platform/services/VideoConfig.h"

namespace platform {

class VideoLoadListener {
public:
    virtual ~VideoLoadListener() = default;

    virtual void OnLoaded(std::shared_ptr<RewardVideo> video) = 0;
    // The video can now play without the network. Not every service says which: `video` may be null.
    virtual void OnCached(RewardVideo* video) = 0;
    virtual void OnError(int code, const std::string& message) = 0;
};

// The source of rewarded videos. A provider and its videos answer on the main thread and on a later
// frame, never inside the call.
class VideoService : public Provider<VideoService> {
public:
    // Whether the service started, and a message.
    using StartCallback = Delegate<bool, const std::string&>;

    static std::unique_ptr<VideoService> MakeDefault();
    virtual ~VideoService() = default;

    virtual void Init(const VideoConfig& config) = 0;
    virtual void Start(StartCallback onStarted) = 0;
    virtual bool IsReady() const = 0;

    virtual void LoadRewardVideo(const RewardSlot& slot, std::shared_ptr<VideoLoadListener> listener) = 0;
};

}  // namespace platform
