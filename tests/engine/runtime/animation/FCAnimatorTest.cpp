/*
 * Plays short clips written as JSON resources and checks which events reach an FCAnimator's
 * listeners and which clip it reports as current. Make builds a fresh actor whose listener appends
 * to one shared list, so a repeated or leaked event shows up as an extra entry. Tests then step
 * past chosen event times and compare that list.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/runtime/animation/FCAnimator.h"
#include "engine/runtime/core/ZefraManager.h"
#include "support/engine/EngineTest.h"

namespace Kesmer {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class AnimatorEvents : public support::EngineTest {
protected:
    AnimatorEvents() {
        // The clip's own event carries a text that looks like a hit but names another function, so
        // it must not appear in the list.
        WriteResource("Swing.asset.json",
                      R"({"Type": "AnimationClip", "Length": 2, "Events": [[0.1, "Other", "Swing_@_hit"]]})");
        WriteResource("Moves.asset.json", R"({"Type": "AnimatorController", "States": [
            {"Name": "Idle", "Clip": {"Length": 1}}, {"Name": "Attack", "Clip": "Swing"}, {"Name": "Parry", "Clip": "Swing"}]})");
    }

    // The animator stands on a child, as it does in a model.
    Ref<FCAnimator> Make(const std::string& fields = "") {
        const std::string name = fmt::format("Actor{}", ++m_made);
        WriteResource(name + ".object.json", R"({"Components": {"FCAnimator": {)" + fields + R"(}},
            "Children": [{"Name": "Model", "Components": {"Animator": {"Controller": "Moves"}}}]})");
        const Ref<FCAnimator> animator = ZefraManager::Create(name)->GetComponent<FCAnimator>();
        animator->RegEvent(
            [this](const FAnimatorData& data) { heard.push_back(data.Name + " " + data.Key); });
        return animator;
    }

    std::vector<std::string> heard;

private:
    int m_made = 0;
};

TEST_F(AnimatorEvents, EventsAccumulateOncePerKeyAndStayPrivate) {
    const auto animator = Make();
    const auto bystander = Make();
    animator->Play("Attack", 0);
    bystander->Play("Attack", 0);
    // Event times are fractions of the clip: 0.25 of 2 seconds is 0.5 seconds, so nothing is heard
    // after 0.4. The second hit repeats a key and adds nothing, and a clip that does not exist is
    // ignored.
    animator->AddEventName("Swing", 0.25f, "hit");
    animator->AddEventName("Swing", 0.3f, "hit");
    animator->AddEventName("Nothing", 0.3f, "miss");
    StepSeconds(0.4);
    EXPECT_THAT(heard, IsEmpty());

    animator->RegEvent("Swing", 0.5f, [this](const FAnimatorData&) { heard.push_back("own"); });
    StepSeconds(0.7);
    EXPECT_THAT(heard, ElementsAre("Swing hit", "Swing 0.5", "own"));
    // The other actor plays the same clip and still has just the event from the resource, so added
    // events must go to an animator's own copy.
    EXPECT_EQ(bystander->GetAnimation("Swing")->Events.size(), 1U);
}

TEST_F(AnimatorEvents, EveryClipGetsOneEndEventHoweverManyStatesUseIt) {
    const auto animator = Make(R"("mIsCallOverEvent": true)");
    // Creation has already initialised the component. Neither this second Init nor the two states
    // sharing Swing may add another end event.
    animator->Init();
    StepSeconds(1.1);
    animator->Play("Parry", 0.9f);
    StepSeconds(3);
    EXPECT_THAT(heard, ElementsAre("Idle OVERKEY", "Swing OVERKEY"));
}

TEST_F(AnimatorEvents, ACloneOfALivingObjectHearsEachEventOnce) {
    const auto original = Make(R"("mIsCallOverEvent": true)");
    // The original's clips already carry their end events, and the clone must not get them twice.
    const auto clone = ZefraManager::CloneObject<FCAnimator>(original->Object());
    int ends = 0;
    clone->RegEvent([&](const FAnimatorData&) { ++ends; });
    StepSeconds(1.1);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorEvents, TheClipBeingFadedToCountsOnlyAfterACrossFade) {
    const auto animator = Make();
    animator->PlayCrossFade("Attack", 1);
    Step();
    EXPECT_EQ(animator->GetCurAnimationName(), "Swing");
    // Setting a key ends the preference for the fade's target, so the state being left counts
    // again.
    animator->SetKey("Mood", 3);
    EXPECT_EQ(animator->GetCurAnimationName(), "Idle");
    EXPECT_EQ(animator->GetKey("Mood"), 3);
}

TEST_F(AnimatorEvents, AnotherControllersStatesPlayTheModelsOwnClips) {
    const auto animator = Make(R"("nAIController": {"States": [
        {"Name": "Think", "Transitions": [{"To": "Swing", "Parameter": "Go", "Equals": 1}]},
        {"Name": "Swing", "Clip": {"Length": 9}}]})");
    // Think has no clip, hence no name. The Swing state then plays the model's clip of that name,
    // 2 seconds long, and not its own of 9.
    EXPECT_EQ(animator->GetCurAnimationName(), "");
    animator->SetKey("Go", 1);
    Step();
    EXPECT_EQ(animator->GetCurStateInfo().Name, "Swing");
    EXPECT_EQ(animator->GetAnimatoionClip()->Length, 2);
}

TEST_F(AnimatorEvents, WithoutAnAnimatorItSaysSoUnlessItHasStatesOfItsOwn) {
    const auto animator = Spawn<FCAnimator>();
    EXPECT_THAT(TakeErrors(), ElementsAre("所在的物体和子物体下没有找到Animator动画"));
    animator->AddEventName("", 1, "end");
    animator->Play("Idle", 0);
    EXPECT_EQ(animator->GetCurAnimationName(), "");

    // With a controller of its own the component works without an Animator, once Init has run
    // again.
    animator->nAIController = ZefraManager::LoadBlueprint<AnimatorController>("Moves");
    animator->Init();
    EXPECT_EQ(animator->GetCurAnimationName(), "Idle");
}

}  // namespace
}  // namespace Kesmer
