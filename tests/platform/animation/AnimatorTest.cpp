/*
 * Drives an Animator on a three-level object tree, frame by frame, and compares poses, state names
 * and events with figures worked out from one small controller. The fixture writes that controller
 * as a resource, loads it and records each event's parameter. The tests then steer by Play,
 * CrossFade, parameters or a swapped controller, and step time on before they look at the result.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/animation/OverrideController.h"
#include "platform/core/Time.h"
#include "platform/scene/resources/Resources.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The events of "walk" are listed last first on purpose: they must still arrive in order of time.
// Position keys have no such freedom, as the last test shows.
constexpr const char* kPuppet = R"({"Type": "AnimatorController", "States": [
    {"Name": "walk",
     "Clip": {"Loop": true,
              "Tracks": [{"Target": "Leg", "Position": [[0, [0, 0, 0]], [1, [8, 0, 0]]]}],
              "Events": [[1, "Step", "end"], [0, "Step", "start"]]},
     "Transitions": [{"To": "fall", "Parameter": "Hurt", "Equals": 2}]},
    {"Name": "fall",
     "Clip": {"Tracks": [{"Target": "Body", "Rotation": [[0, [0, 0, 0]], [0.5, [0, 270, 0]]],
                          "Scale": [[0, [1, 1, 1]], [0.5, [3, 3, 3]]]}],
              "Events": [[0.5, "Step", "fallen"]]},
     "Transitions": [{"To": "walk", "Parameter": "Hurt", "Equals": 1, "AtEnd": true}]}]})";

class Animating : public support::RuntimeTest {
protected:
    Animating() {
        WriteResource("Puppet.asset.json", kPuppet);
        // A value "walk" never gives, so that a leg put back at rest can be told from one at the
        // clip's first key.
        leg->SetLocalPosition({-4, 0, 0});
        animator->SetController(Resources::Require<AnimatorController>("Puppet"));
        animator->EventReached.Add(
            [this](const AnimationEvent& event) { events.push_back(event.Parameter); });
    }

    // A quarter is exact in binary, so the times add up without rounding.
    static void Quarters(int count) { Step(count, 0.25); }

    // Parents come first, because members are initialised in the order they are declared.
    Ref<SceneObject> root = SceneObject::Create("Puppet");
    Ref<SceneObject> body = SceneObject::Create("Body", root);
    Ref<SceneObject> leg = SceneObject::Create("Leg", body);
    Ref<Animator> animator = root->AddComponent<Animator>();
    std::vector<std::string> events;
};

TEST_F(Animating, TheFirstStateLoopsAtItsSpeedInScaledTime) {
    Quarters(5);
    EXPECT_FLOAT_EQ(leg->LocalPosition().x, 2);
    animator->Speed = 4;
    Time::SetScale(0.5f);
    // 0.25 s at scale 0.5 and speed 4 is 0.5 s of clip: from 1.25 to 1.75, where x is 0.75 * 8 =
    // 6. NormalizedTime keeps the finished laps.
    Quarters(1);
    EXPECT_FLOAT_EQ(leg->LocalPosition().x, 6);
    EXPECT_FLOAT_EQ(animator->CurrentState().NormalizedTime, 1.75f);
}

TEST_F(Animating, PlayShowsAtOnceRestoresWhatItLeavesAloneAndHoldsTheEnd) {
    Quarters(1);
    body->SetLocalPosition({0, 7, 0});
    // The second argument is a share of the clip, here 0.25 s of 0.5. The pose is there before any
    // frame runs, and the turn goes the long way the keys ask for: 135 degrees, not 45 the other
    // way.
    animator->Play("fall", 0.5f);
    EXPECT_NEAR(body->LocalEulerAngles().y, 135, 1e-3);
    EXPECT_EQ(leg->LocalPosition().x, -4);

    Quarters(9);
    EXPECT_EQ(body->LocalScale(), Vec3(3));
    // No clip moves the body's position, so the value set by hand must outlive both the change of
    // state and the held end.
    EXPECT_EQ(body->LocalPosition().y, 7);
    EXPECT_THAT(events, ElementsAre("start", "fallen"));

    animator->Play("fly");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("fly")));
    EXPECT_EQ(animator->CurrentState().Name, "fall");
}

TEST_F(Animating, APooledObjectComesBackAtRestInItsFirstState) {
    animator->Play("fall", 1);
    root->SetActive(false);
    EXPECT_EQ(body->LocalScale(), Vec3(1));
    // With no frame away and with two, the walk must start again from 0: one quarter gives 0.25 *
    // 8 = 2. Had it gone on from the last round, x would be at least 4.
    for (const int framesAway : {0, 2}) {
        root->SetActive(false);
        Quarters(framesAway);
        root->SetActive(true);
        Quarters(1);
        EXPECT_FLOAT_EQ(leg->LocalPosition().x, 2);
    }
}

TEST_F(Animating, ACrossFadeBlendsBothClipsAsTheyRun) {
    animator->CrossFade("fall", 1);
    Quarters(1);
    // A quarter into a fade of one second the weights are 0.75 and 0.25. A clip without a track
    // for an object counts with its rest value: -4 for the leg in "fall", 1 for the body's scale
    // in "walk".
    EXPECT_FLOAT_EQ(leg->LocalPosition().x, 0.75f * 2 + 0.25f * -4);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 0.75f * 1 + 0.25f * 2);
    EXPECT_EQ(animator->CurrentState().Name, "walk");
    EXPECT_EQ(animator->NextState().Clip->Name(), "fall");

    Quarters(3);
    EXPECT_EQ(animator->CurrentState().Name, "fall");
    EXPECT_EQ(animator->NextState().Clip, nullptr);
}

TEST_F(Animating, ParametersChooseTransitions) {
    animator->SetInteger("Hurt", 2);
    Quarters(1);
    animator->SetInteger("Hurt", 1);
    // Hurt is already 1, but AtEnd holds the transition back until the 0.5 s of "fall" have been
    // played.
    Quarters(1);
    EXPECT_EQ(animator->CurrentState().Name, "fall");
    Quarters(1);
    EXPECT_EQ(animator->CurrentState().Name, "walk");
}

TEST_F(Animating, EventsComeOnceALapHoweverLongTheFrame) {
    animator->Speed = 10;
    // One frame covers 2.5 laps. At each seam the "end" of the old lap comes before the "start" of
    // the new one.
    Quarters(1);
    EXPECT_THAT(events, ElementsAre("start", "end", "start", "end", "start"));

    events.clear();
    animator->Speed = 1;
    Quarters(3);
    EXPECT_THAT(events, ElementsAre("end", "start"));
}

TEST_F(Animating, ReplacingAClipKeepsThePlaceAndSparesTheOriginal) {
    const auto original = animator->Controller();
    // A copy, since changing the target in place would alter the controller's own clip.
    const auto stride = std::make_shared<AnimationClip>(*original->States[0].Clip);
    stride->Tracks[0].Target = "Body";
    const auto first = std::make_shared<OverrideController>(original);
    first->Replace("walk", stride);

    Quarters(1);
    // An override of an override: the replacement must be found through both layers, and the walk
    // goes on from 0.25 s to 0.5 s, hence 4.
    animator->SetController(std::make_shared<OverrideController>(first));
    Quarters(1);
    EXPECT_FLOAT_EQ(body->LocalPosition().x, 4);
    EXPECT_EQ(leg->LocalPosition().x, -4);
    EXPECT_NE(original->States[0].Clip, stride);
}

TEST_F(Animating, MistakesInAFileAreNamed) {
    WriteResource(
        "Lost.asset.json",
        R"({"Type": "AnimatorController", "States": [{"Name": "a", "Transitions": [{"To": "b"}]}]})");
    WriteResource(
        "Backwards.asset.json",
        R"({"Type": "AnimationClip", "Tracks": [{"Target": "Leg", "Scale": [[1, [1, 1, 1]], [0, [1, 1, 1]]]}]})");
    EXPECT_THAT([] { Resources::Load<Asset>("Lost"); },
                ThrowsMessage<std::exception>(HasSubstr("\"b\", which is no state")));
    EXPECT_THAT([] { Resources::Load<Asset>("Backwards"); },
                ThrowsMessage<std::exception>(HasSubstr("\"Leg\" are not in order")));
}

}  // namespace
}  // namespace platform
