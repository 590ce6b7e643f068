/*
 * Tests a character's body that is built on a skeleton and carries exchangeable parts and weapons.
 * A part is a skinned limb that names its bones, and once applied it bends with the skeleton's
 * bones of those names. The drawing tests sample single pixels through a fixed camera to see which
 * part is shown and where it went. The rest follow weapons on a bone and count the events of an
 * animation.
 */
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/runtime/characters/FCBasePeople.h"
#include "engine/runtime/characters/FCMeshBody.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/render/components/Camera.h"
#include "support/ColorMatchers.h"
#include "support/desktop/OffscreenDisplay.h"
#include "support/engine/EngineTest.h"

namespace Kesmer {
namespace {

using namespace platform;
using support::LooksLike;
using testing::ElementsAre;

// The name "Elbow" appears twice: once under Hip, and once as an inactive child of the root that
// must not be taken for the bone.
constexpr const char* kSkeleton = R"({
    "Components": {"Animator": {"Controller": {"States": [
        {"Name": "Stand", "Clip": {"Length": 1}},
        {"Name": "Wave", "Clip": {"Length": 1, "Tracks": [{"Target": "Elbow", "Rotation": [[0, [0, 0, 90]]]}]}}]}}},
    "Children": [{"Name": "Hip", "Children": [{"Name": "Elbow", "Position": [0, 1, 0]}]},
                 {"Name": "Elbow", "Active": false}]})";

// An upright limb of two bones, at `x`, in a material of one colour.
std::string Limb(float x, const char* color, const char* lowerBone = "Hip") {
    // Gives two boxes from 0 to 0.8 and from 1.2 to 2, one for each bone, with the elbow at height
    // 1 in the gap between them. The skin starts inactive, so it shows only after the body has
    // applied it.
    return fmt::format(
        R"({{"Children": [{{"Name": "{2}"}}, {{"Name": "Elbow"}}, {{"Name": "Skin", "Active": false,
        "Components": {{"SkinnedMeshRenderer": {{"Bones": ["{2}", "Elbow"], "Materials": [{{"_MainCol": "{1}"}}],
            "Mesh": {{"Joints": [[[0, 0, 0], [0, 1, 0]], [[0, 1, 0], [0, 2, 0]]], "Model": {{"Pieces": [
                {{"Size": [0.3, 0.8, 0.3], "At": [{0}, 0, 0], "Count": 2, "Step": [0, 1.2, 0], "Glow": true}}]}}}}}}}}}}]}})",
        x, color, lowerBone);
}

class MeshBody : public support::EngineTest {
protected:
    MeshBody() {
        WriteResource("Skeleton.object.json", kSkeleton);
        WriteResource("Red.object.json", Limb(0, "#ff0000"));
        WriteResource("Green.object.json", Limb(0, "#00ff00"));
        WriteResource("Blue.object.json", Limb(0.5f, "#0000ff"));
        // Its lower bone has a name that the skeleton lacks, for the test of a missing bone.
        WriteResource("Tailed.object.json", Limb(0, "#ff0000", "Tail"));
        WriteResource("Sword.object.json", "{}");
        WriteResource("Knight.object.json",
                      R"({"Components": {"FCBasePeople": {"mBody": "F_BODY"}}, "Children": [
            {"Name": "F_BODY", "Components": {"FCAnimationBody": {"nRealBody": "."}, "FCMeshBody": {}}}]})");
        knight = ZefraManager::Create("Knight")->GetComponent<FCBasePeople>();
        body = knight->CreateMeshBody("Skeleton");
    }

    Ref<FCBasePeople> knight;
    Ref<FCMeshBody> body;
};

class DrawnMeshBody : public MeshBody {
protected:
    DrawnMeshBody() {
        m_camera->Object().SetPosition({0, 1, -5});
        m_camera->Orthographic = true;
        m_camera->OrthographicSize = 3;
    }

    // Takes a new picture on every call, so each check sees the state at that moment.
    Color At(float x, float y) const {
        return m_display.Capture().At(Vec2(m_camera->WorldToScreenPoint({x, y, 0})));
    }

private:
    support::OffscreenDisplay m_display;
    Ref<Camera> m_camera = Spawn<Camera>();
};

TEST_F(DrawnMeshBody, ASwappedPartShowsOnceAppliedAndBendsWithTheSkeleton) {
    body->ChangeAttachments({{"Arm", "Red"}, {"Shield", "Blue"}});
    EXPECT_THAT(At(0, 1.6f), LooksLike(0xff0000));
    // With false the change is not applied yet, so red stays visible.
    body->ChangeAttachment("Arm", "Blue", false);
    EXPECT_THAT(At(0, 1.6f), LooksLike(0xff0000));
    body->ChangeAttachment("Arm", "Green", true);
    EXPECT_THAT(At(0, 1.6f), LooksLike(0x00ff00));
    EXPECT_THAT(At(0.5f, 1.6f), LooksLike(0x0000ff));

    knight->PlayAnimation("Wave");
    StepSeconds(0.3);
    EXPECT_THAT(At(0, 1.6f), LooksLike(0x000000));
    EXPECT_THAT(At(0, 0.4f), LooksLike(0x00ff00));
    // A quarter turn about the elbow at (0, 1) carries (0, 1.6) to (-0.6, 1). The blue limb turns
    // about the same point, so its (0.5, 1.6) arrives at (-0.6, 1.5).
    EXPECT_THAT(At(-0.6f, 1), LooksLike(0x00ff00));
    EXPECT_THAT(At(-0.6f, 1.5f), LooksLike(0x0000ff));
}

TEST_F(DrawnMeshBody, AMissingBoneOrPartDisturbsNothingElse) {
    // The tailed limb is still put on: its upper half follows the elbow and the lower half stays
    // upright. The unknown second shield leaves the blue one in place.
    body->ChangeAttachments({{"Arm", "Tailed"}, {"Shield", "Blue"}, {"Shield", "Lost"}});
    EXPECT_THAT(TakeErrors(), ElementsAre("Arm部位,切换装备:Tailed没有找到Tail骨骼", "没有控件Lost"));
    body->GetBone("Elbow")->SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(At(0, 0.4f), LooksLike(0xff0000));
    EXPECT_THAT(At(-0.6f, 1), LooksLike(0xff0000));
    EXPECT_THAT(At(0.5f, 0.4f), LooksLike(0x0000ff));
}

TEST_F(MeshBody, ABoneHoldsOneWeaponAtATime) {
    const Ref<SceneObject> first = body->ChangeWeapon("Elbow", "Sword");
    // The weapon hangs on the elbow under Hip, not on the inactive one under the root.
    EXPECT_EQ(first->Parent()->Parent()->Name(), "Hip");
    const Ref<SceneObject> second = body->ChangeWeapon("Elbow", "Sword");
    EXPECT_FALSE(body->ChangeWeapon("Wing", "Sword"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Sword武器切换,骨骼:Wing没有找到"));
    // The replaced weapon goes away only with the next step. The failed call for an unknown bone
    // has left the second sword alone.
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);

    EXPECT_FALSE(body->ChangeWeapon("Elbow", ""));
    Step();
    EXPECT_FALSE(second);
}

TEST_F(MeshBody, TheRunningAnimationStartsAgainOnlyWhenAsked) {
    int ended = 0;
    knight->AddEventName("Wave", 1, "end");
    knight->RegEvent([&](const FAnimatorData&) { ++ended; });

    knight->PlayAnimation("Wave", 1);
    StepSeconds(0.5);
    knight->PlayAnimation("Wave", 2);
    StepSeconds(0.3);
    // Half a second at speed 1 and 0.3 at speed 2 make 1.1, past the event at 1. Starting again at
    // the second call would have reached only 0.6.
    EXPECT_EQ(ended, 1);

    // The restart is asked for here, and -1 keeps the speed of 2: after 0.4 seconds the clip is at
    // 0.8, after 0.6 at 1.2.
    knight->PlayAnimation("Wave", -1, true);
    StepSeconds(0.4);
    EXPECT_EQ(ended, 1);
    StepSeconds(0.2);
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace Kesmer
