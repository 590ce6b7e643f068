#include "engine/runtime/animation/FCAnimator.h"

#include <fmt/format.h>

#include "engine/runtime/animation/FAniEvent.h"
#include "platform/animation/OverrideController.h"
#include "platform/core/Log.h"
#include "platform/core/text/NumberText.h"

namespace Kesmer {

using namespace platform;

void FCAnimator::Describe(TypeBuilder<FCAnimator>& type) {
    type.Field("nAIController", &FCAnimator::nAIController)
        .Field("mIsCallOverEvent", &FCAnimator::mIsCallOverEvent);
}

void FCAnimator::Init() {
    if (mAni) return;
    mAni = Object().GetComponentInChildren<Animator>();
    if (!mAni && !nAIController) {
        Log::Error("所在的物体和子物体下没有找到Animator动画");
        return;
    }
    CopyAnimatorController(nAIController);
    mEvent = mAni->Object().AddComponent<FAniEvent>();
    mEvent->CallEvent = {this, &FCAnimator::MyAnimatorEvent};
    if (mIsCallOverEvent) AddEventName("", 1, OVERKEY);
}

void FCAnimator::CopyAnimatorController(const std::shared_ptr<AnimatorController>& controller) {
    if (!controller) return;
    const auto replacing = std::make_shared<OverrideController>(controller);
    for (const auto& clip : Clips()) replacing->Replace(clip->Name(), clip);
    if (!mAni) mAni = Object().AddComponent<Animator>();
    mAni->SetController(replacing);
}

void FCAnimator::AddEventName(const std::string& animationName, float position, const std::string& key) {
    InstallEvent(animationName, position, key, nullptr);
}

void FCAnimator::RegEvent(const std::string& animationName, float position,
                          const FAnimatorData::Listener& callBack) {
    InstallEvent(animationName, position, NumberText::Write(position), callBack);
}

void FCAnimator::Play(const std::string& stateName, float normalizedTime) {
    mPlayCross = false;
    if (mAni) mAni->Play(stateName, normalizedTime);
}

void FCAnimator::PlayCrossFade(const std::string& stateName, float seconds) {
    mPlayCross = true;
    if (mAni) mAni->CrossFade(stateName, seconds);
}

void FCAnimator::SetKey(const std::string& name, int value) {
    mPlayCross = false;
    if (mAni) mAni->SetInteger(name, value);
}

int FCAnimator::GetKey(const std::string& name) const {
    return mAni ? mAni->GetInteger(name) : 0;
}

void FCAnimator::SetSpeed(float speed) {
    if (mAni) mAni->Speed = speed;
}

std::shared_ptr<AnimationClip> FCAnimator::GetAnimatoionClip() const {
    if (!mAni) return nullptr;
    const auto current = mAni->CurrentState().Clip;
    const auto next = mAni->NextState().Clip;
    return (mPlayCross && next) || !current ? next : current;
}

std::string FCAnimator::GetCurAnimationName() const {
    const auto clip = GetAnimatoionClip();
    return clip ? clip->Name() : std::string();
}

AnimatorStateInfo FCAnimator::GetCurStateInfo() const {
    return mAni ? mAni->CurrentState() : AnimatorStateInfo();
}

std::shared_ptr<AnimationClip> FCAnimator::GetAnimation(const std::string& name) const {
    for (const auto& clip : Clips()) {
        if (clip->Name() == name) return clip;
    }
    return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> FCAnimator::Clips() const {
    if (!mAni || !mAni->Controller()) return {};
    return mAni->Controller()->Clips();
}

void FCAnimator::InstallEvent(const std::string& animationName, float position, const std::string& key,
                              const FAnimatorData::Listener& callBack) {
    for (const auto& clip : Clips()) {
        const std::string& name = clip->Name();
        if (!animationName.empty() && name != animationName) continue;
        const std::string eventKey = fmt::format("{}_@_{}", name, key);
        if (!mAnimatorEvent.try_emplace(eventKey, FAnimatorData{key, name, position, callBack}).second)
            continue;

        const auto copy = std::make_shared<AnimationClip>(*clip);
        // The clone of a living object starts with the events of its original already in its clips.
        std::erase_if(copy->Events, [&](const AnimationEvent& event) {
            return event.Function == FAniEvent::EVENTNAME && event.Parameter == eventKey;
        });
        copy->AddEvent({copy->Length * position, FAniEvent::EVENTNAME, eventKey});
        const auto replacing = std::make_shared<OverrideController>(mAni->Controller());
        replacing->Replace(name, copy);
        mAni->SetController(replacing);
    }
}

void FCAnimator::MyAnimatorEvent(const std::string& eventKey) {
    const auto event = mAnimatorEvent.find(eventKey);
    if (event == mAnimatorEvent.end()) return;
    mCallEvent(event->second);
    event->second._SendMsg();
}

}  // namespace Kesmer
