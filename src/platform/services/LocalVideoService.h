#pragma once

#include "platform/core/Ref.h"
#include "platform/core/routines/Task.h"
#include "platform/services/VideoService.h"

namespace platform {

// The video provider that needs no network: after a short delay every load yields a `LocalVideo`, unless
// the settings make it fail.
class LocalVideoService : public VideoService, public Tracked {
public:
    static constexpr float kLoadSeconds = 0.3f;

    void Init(const VideoConfig& config) override;
    void Start(StartCallback onStarted) override;
    bool IsReady() const override { return m_isReady; }

    void LoadRewardVideo(const RewardSlot& slot, std::shared_ptr<VideoLoadListener> listener) override;

private:
    Routine FinishStart(StartCallback onStarted);
    static Routine Load(std::string slotId, std::shared_ptr<VideoLoadListener> listener);

    bool m_isReady = false;
};

}  // namespace platform
