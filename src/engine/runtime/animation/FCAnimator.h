#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/animation/FAnimatorData.h"
#include "engine/runtime/objects/UnitObject.h"
#include "platform/animation/Animator.h"

namespace Kesmer {

class FAniEvent;

// Drives the animator on or below its object, and adds events to its clips at run time. An event goes into a
// copy of the clip, so other users of the clip never see it, and stays for as long as this component lives.
// Without an animator every operation does nothing.
class FCAnimator : public UnitObject {
public:
    // The key of the events that `mIsCallOverEvent` asks for.
    static constexpr const char* OVERKEY = "OVERKEY";

    static void Describe(platform::TypeBuilder<FCAnimator>& type);

    // Runs on waking, and does nothing once an animator is held.
    void Init();
    // Runs the states of `controller` with the animator's own clips, matched by name.
    void CopyAnimatorController(const std::shared_ptr<platform::AnimatorController>& controller);

    // `position` is a fraction of the clip's length. An empty animation name means every clip, and a key that
    // a clip already has is left as it is.
    void AddEventName(const std::string& animationName, float position, const std::string& key);
    // The key is the position, as text.
    void RegEvent(const std::string& animationName, float position, const FAnimatorData::Listener& callBack);
    // Replaces the one listener that hears of every event, ahead of the event's own.
    void RegEvent(FAnimatorData::Listener callBack) { mCallEvent = std::move(callBack); }

    void Play(const std::string& stateName, float normalizedTime);
    void PlayCrossFade(const std::string& stateName, float seconds);
    void SetKey(const std::string& name, int value);
    int GetKey(const std::string& name) const;
    void SetSpeed(float speed);

    // After `PlayCrossFade` this is the clip being faded to; otherwise the current state's.
    std::shared_ptr<platform::AnimationClip> GetAnimatoionClip() const;
    std::string GetCurAnimationName() const;
    platform::AnimatorStateInfo GetCurStateInfo() const;
    std::shared_ptr<platform::AnimationClip> GetAnimation(const std::string& name) const;
    platform::Ref<platform::Animator> GetAnimator() const { return mAni; }

    // The states to run, when not those of the animator's own controller.
    std::shared_ptr<platform::AnimatorController> nAIController;
    // Puts an event at the end of every clip.
    bool mIsCallOverEvent = false;

protected:
    void OnWake() override { Init(); }

private:
    std::vector<std::shared_ptr<platform::AnimationClip>> Clips() const;
    void InstallEvent(const std::string& animationName, float position, const std::string& key,
                      const FAnimatorData::Listener& callBack);
    void MyAnimatorEvent(const std::string& eventKey);

    platform::Ref<platform::Animator> mAni;
    platform::Ref<FAniEvent> mEvent;
    std::map<std::string, FAnimatorData> mAnimatorEvent;
    FAnimatorData::Listener mCallEvent;
    bool mPlayCross = false;
};

}  // namespace Kesmer
