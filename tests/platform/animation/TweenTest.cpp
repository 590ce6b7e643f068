/*
 * Checks the easing curves by themselves, then runs tweens and sequences on scene objects through
 * stepped frames. Completions and sequence callbacks write short notes into a shared list, so its
 * content and order show what ran, how often and when. Tweens that end early must leave no note
 * there.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/animation/Tween.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Tweens : public support::RuntimeTest {
protected:
    // The text is captured by value, because the delegate runs long after this call has returned.
    Delegate<> Note(std::string text) {
        return [this, text] { m_notes.push_back(text); };
    }

    Ref<SceneObject> m_box = SceneObject::Create("Box");
    std::vector<std::string> m_notes;
};

TEST(Easing, CurvesPassThroughTheirLandmarks) {
    const struct {
        Ease Curve;
        float Progress, Way;
    } cases[] = {{Ease::OutQuad, 0.5f, 0.75f},
                 {Ease::OutQuad, 1, 1},
                 {Ease::OutBounce, 0, 0},
                 {Ease::OutBounce, 1 / 2.75f, 1},
                 {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
                 {Ease::OutBounce, 2.25f / 2.75f, 0.9375f},
                 {Ease::OutBounce, 1, 1}};
    for (const auto& each : cases)
        EXPECT_NEAR(Eased(each.Curve, each.Progress), each.Way, 1e-5) << each.Progress;
}

TEST_F(Tweens, AValueEasesOutOnScaledTimeAndCompletesOnce) {
    float value = 0;
    const Tween tween =
        Tween::Value(*m_box, 100, 200, 1, [&](float now) { value = now; }).OnComplete(Note("done"));
    Time::SetScale(2);

    // At scale 2 this is half of the one second. The tween was given no ease, and 175 shows that
    // OutQuad is the default.
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(value, 175);
    EXPECT_TRUE(tween.IsRunning());

    // The first of these frames already passes the end. The value must stop at exactly 200, and
    // the other two must not complete it again.
    Step(3, 0.3);
    EXPECT_EQ(value, 200);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_THAT(m_notes, ElementsAre("done"));
}

TEST_F(Tweens, ABounceCompletesWhenItsTimeIsUpAndNotWhenItFirstLands) {
    m_box->SetLocalScale(Vec3(0));
    // 0.6875 is a quarter of 2.75, so the first landing falls at exactly 0.25 s and the dip to
    // 0.75 at 0.375 s.
    Tween::Scale(*m_box, Vec3(1), 0.6875f).SetEase(Ease::OutBounce).OnComplete(Note("done"));
    Step(2, 0.125);
    EXPECT_FLOAT_EQ(m_box->LocalScale().x, 1);
    Step(1, 0.125);
    EXPECT_FLOAT_EQ(m_box->LocalScale().x, 0.75f);
    EXPECT_THAT(m_notes, ElementsAre());
    Step(3, 0.125);
    EXPECT_EQ(m_box->LocalScale(), Vec3(1));
    EXPECT_THAT(m_notes, ElementsAre("done"));
}

TEST_F(Tweens, ASequencePlaysInOrderAndAMoveSetsOutFromWhereItsTurnFindsIt) {
    Tween::Sequence(*m_box)
        .AppendInterval(0.5f)
        .AppendCallback(Note("show"))
        .Append(Tween::Move(*m_box, {20, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note("hide"));

    Step(1, 0.25);
    EXPECT_THAT(m_notes, ElementsAre());
    // Moved while the interval still runs. The move starts at 0.5 s from 10, so halfway to 20 is
    // 15; a start taken when the sequence was built would give 10.
    m_box->SetLocalPosition({10, 0, 0});
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(m_box->LocalPosition().x, 15);
    EXPECT_THAT(m_notes, ElementsAre("show"));
    Step(1, 0.3);
    EXPECT_EQ(m_box->LocalPosition().x, 20);
    EXPECT_THAT(m_notes, ElementsAre("show", "hide"));
}

TEST_F(Tweens, AnEaseBendsASequencesIntervalsAndALongFrameSkipsNoCallback) {
    Tween::Sequence(*m_box)
        .AppendInterval(0.3f)
        .AppendCallback(Note("a"))
        .AppendInterval(0.05f)
        .AppendCallback(Note("b"))
        .AppendInterval(0.65f)
        .AppendCallback(Note("c"))
        .SetEase(Ease::OutQuad);
    // The ease bends the whole second: 0.25 becomes 1 - 0.75^2 = 0.4375, beyond the marks at 0.3
    // and 0.35. Unbent time would reach neither.
    Step(1, 0.25);
    EXPECT_THAT(m_notes, ElementsAre("a", "b"));
}

TEST_F(Tweens, ATweenEndsSilentlyWithItsTargetWhenStoppedOrWhenItThrows) {
    const Ref<SceneObject> other = SceneObject::Create("Other");
    const Tween doomed = Tween::Move(*m_box, kUp, 0.1f).OnComplete(Note("doomed"));
    // The sequence belongs to the other object, so it completes even though the target of its
    // inner tween is destroyed.
    Tween::Sequence(*other).Append(Tween::Scale(*m_box, kUp, 0.1f)).OnComplete(Note("survivor"));
    Tween::Move(*other, kUp, 0.1f).OnComplete(Note("stopped")).Stop();
    // The exception is logged once and ends this tween alone, without its completion.
    Tween::Value(*other, 0, 1, 0.1f, [](float) {
        throw std::runtime_error("broken");
    }).OnComplete(Note("broken"));
    m_box->Destroy();

    StepSeconds(0.2);
    EXPECT_FALSE(doomed.IsRunning());
    EXPECT_EQ(other->LocalPosition(), Vec3(0));
    EXPECT_THAT(m_notes, ElementsAre("survivor"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(Tweens, ACallbackMayStartFurtherTweens) {
    // A sequence with no steps still completes. The fifty moves share one object and must each
    // finish; none replaces another.
    Tween::Sequence(*m_box).OnComplete([this] {
        for (int i = 0; i < 50; ++i) Tween::Move(*m_box, kUp, 0.1f).OnComplete(Note("moved"));
    });
    StepSeconds(0.2);
    EXPECT_EQ(m_notes.size(), 50u);
}

}  // namespace
}  // namespace platform
