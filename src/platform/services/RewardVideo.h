#pragma once

#include <memory>
#include <string>

#include "platform/core/Delegate.h"

namespace platform {

// Told what happens while a video is on screen.
class VideoInteractionListener {
public:
    virtual ~VideoInteractionListener() = default;

    virtual void OnShown() = 0;
    virtual void OnBarClicked() = 0;
    virtual void OnSkipped() = 0;
    virtual void OnCompleted() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardArrived(bool isValid, int rewardType, const std::string& extraInfo) = 0;
    virtual void OnClosed() = 0;
};

struct PlayAgainOffer {
    bool IsAllowed = false;
    std::string RewardName;
    std::string RewardCount;
};

// Asked, once a video has ended, whether the player may watch another and for what.
class PlayAgainController {
public:
    virtual ~PlayAgainController() = default;

    virtual void GetPlayAgainCondition(int nextCount, const Delegate<const PlayAgainOffer&>& answer) = 0;
};

// Which network won the mediation for a video, and at what price for a thousand showings.
struct MediationPrice {
    std::string Network;
    std::string SlotId;
    std::string Ecpm;
};

// One loaded video, to be shown once. A listener may dispose of it and let go of it in `OnClosed`.
class RewardVideo {
public:
    virtual ~RewardVideo() = default;

    virtual void SetInteractionListener(std::shared_ptr<VideoInteractionListener> listener) = 0;
    virtual void SetPlayAgainListener(std::shared_ptr<VideoInteractionListener> listener) = 0;
    virtual void SetPlayAgainController(std::shared_ptr<PlayAgainController> controller) = 0;

    virtual void Show() = 0;
    // No listener is called afterwards.
    virtual void Dispose() = 0;

    virtual MediationPrice Price() const = 0;
};

}  // namespace platform
