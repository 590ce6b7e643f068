/*
 * Plays timed changes as rows of steps. Value, Scale and Move make a timeline with one step, while
 * Sequence begins with none and grows through the Append calls. The Player owns the timelines,
 * adds the scaled frame time to each and has Seek turn it into calls on the steps. A Tween holds
 * only a weak pointer, so its methods do nothing once the timeline is gone. An appended timeline
 * lives on inside a step of the outer one, which then drives it.
 */
#include "platform/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/scene/Frame.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// A fall and three ever smaller hops, each a piece of the same parabola.
float Bounce(float progress) {
    // The pieces are 1, 1, 0.5 and 0.25 long, 2.75 in all. Each hop is at 1 where it meets the
    // next and dips by the square of its half width: at progress 6/11 the time is 1.5 and the
    // result 1 - 0.25 = 0.75.
    constexpr float kSpan = 2.75f;
    const float time = progress * kSpan;
    const auto hop = [time](float middle, float halfWidth) {
        return 1 + (time - middle) * (time - middle) - halfWidth * halfWidth;
    };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5f, 0.5f);
    if (time < 2.5f) return hop(2.25f, 0.25f);
    return hop(2.625f, 0.125f);
}

Tween TweenVector(SceneObject& target, const Vec3& (SceneObject::*get)() const,
                  void (SceneObject::*set)(Vec3), Vec3 to, float seconds) {
    // The start is read in the first call and not here, so a move appended to a sequence sets out
    // from where the earlier steps left the object.
    return Tween::Value(target, 0, 1, seconds,
                        [&target, get, set, to, from = std::optional<Vec3>()](float way) mutable {
                            if (!from) from = (target.*get)();
                            (target.*set)(glm::mix(*from, to, way));
                        });
}

}  // namespace

float Eased(Ease ease, float progress) {
    // Fast at first, then slowing: half the time covers 0.5 * 1.5 = 0.75 of the way.
    if (ease == Ease::OutQuad) return progress * (2 - progress);
    return ease == Ease::OutBounce ? Bounce(progress) : progress;
}

// Every tween is a row of steps, each of which is told how far through it the time is.
struct Tween::Timeline {
    struct Step {
        float Start;
        float End;
        std::function<void(float)> Show;
    };

    bool IsLive() const { return Target && !HasEnded; }

    // Steps lie end to end: lengths 0.2 and 0.4 give 0 to 0.2 and 0.2 to 0.6. A negative length
    // counts as zero.
    void Add(float seconds, std::function<void(float)> show) {
        const float start = Duration;
        Duration += std::max(seconds, 0.0f);
        Steps.push_back({start, Duration, std::move(show)});
    }

    // Finishes the steps that the time has passed, however long the frame was.
    void Seek(float progress) {
        // A bounce touches the end of the way several times before its time is up.
        const float justBeforeEnd = std::nextafter(Duration, 0.0f);
        // The cap keeps the last step from finishing before progress reaches 1.
        const float time =
            progress < 1 ? std::min(Eased(Curve, progress) * Duration, justBeforeEnd) : Duration;
        // Current only goes forward, so a finished step is not shown again when a bounce turns the
        // time back. With steps ending at 0.2 and 0.6, a time of 0.3 gives the first 1 and the
        // second 0.25. IsLive is asked each time because a step may stop the tween or destroy its
        // target.
        for (; IsLive() && Current < Steps.size(); ++Current) {
            // A copy, because the callback may append to this timeline and so reallocate Steps
            // while its own function is running.
            const Step step = Steps[Current];
            // A bounce can put the time before this step's start, which counts as 0. The lower
            // bound on the length avoids dividing by zero.
            if (time < step.End)
                return step.Show(std::max(time - step.Start, 0.0f) / std::max(step.End - step.Start, 1e-6f));
            step.Show(1);
        }
        // A tween stopped in its last step does not report completion. The flag is set before the
        // callback, so IsRunning is already false inside it.
        if (!IsLive()) return;
        HasEnded = true;
        Completed();
    }

    Ref<Tracked> Target;
    std::vector<Step> Steps;
    std::size_t Current = 0;
    float Duration = 0;
    float Elapsed = 0;
    Ease Curve = Ease::Linear;
    Delegate<> Completed;
    bool IsAppended = false;
    bool HasEnded = false;
};

class Tween::Player : public Tracked {
public:
    Player() { Frame::On(FramePhase::Animation).Add({this, &Player::Advance}); }

    std::weak_ptr<Timeline> Start(const Tracked& target) {
        m_playing.push_back(std::make_shared<Timeline>());
        // The cast only lets Ref hold the target, which the timeline uses solely to see whether it
        // still exists.
        m_playing.back()->Target = const_cast<Tracked*>(&target);
        return m_playing.back();
    }

private:
    // By index and up to the old count, since a callback may start tweens; those wait for the next frame.
    void Advance() {
        for (std::size_t i = 0, count = m_playing.size(); i < count; ++i) {
            // Refers to the timeline and not to its slot in the list, so it stays valid when a
            // callback starts a tween and the list grows.
            Timeline& timeline = *m_playing[i];
            if (timeline.IsAppended) continue;
            timeline.Elapsed += Time::Delta();
            try {
                // A timeline of zero length takes the second branch, which avoids 0 / 0 and
                // finishes it at once.
                timeline.Seek(timeline.Elapsed < timeline.Duration ? timeline.Elapsed / timeline.Duration
                                                                   : 1);
            } catch (...) {
                // A tween whose callback throws is ended and not tried again next frame, and the
                // others play on.
                timeline.HasEnded = true;
                Log::CaughtException();
            }
        }
        std::erase_if(m_playing,
                      [](const auto& timeline) { return timeline->IsAppended || !timeline->IsLive(); });
    }

    std::vector<std::shared_ptr<Timeline>> m_playing;
};

Tween Tween::Value(const Tracked& target, float from, float to, float seconds, Delegate<float> apply) {
    const Tween tween = Sequence(target).SetEase(Ease::OutQuad);
    // From 10 to 20 over 2 seconds, one second in, the default ease gives 0.75 and the value 17.5.
    tween.m_timeline.lock()->Add(seconds, [=](float way) { apply(glm::mix(from, to, way)); });
    return tween;
}

Tween Tween::Scale(SceneObject& target, Vec3 to, float seconds) {
    return TweenVector(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::Move(SceneObject& target, Vec3 to, float seconds) {
    return TweenVector(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::Sequence(const Tracked& target) {
    Tween tween;
    tween.m_timeline = Runtime::Slot<Player>().Start(target);
    return tween;
}

Tween Tween::Append(const Tween& tween) const {
    const std::shared_ptr<Timeline> timeline = m_timeline.lock();
    const std::shared_ptr<Timeline> inner = tween.m_timeline.lock();
    if (timeline && inner) {
        inner->IsAppended = true;
        // The inner length is read here, so the inner tween should have all its steps before it is
        // appended. Its own ease still applies within the step.
        timeline->Add(inner->Duration, [inner](float progress) { inner->Seek(progress); });
    }
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (const auto timeline = m_timeline.lock()) timeline->Add(seconds, [](float) {});
    return *this;
}

Tween Tween::AppendCallback(Delegate<> callback) const {
    if (const auto timeline = m_timeline.lock()) {
        timeline->Add(0, [callback = std::move(callback)](float progress) {
            // Seek passes exactly 1 when it finishes a step; a call with less means that the time
            // has not got there yet.
            if (progress == 1) callback();
        });
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto timeline = m_timeline.lock()) timeline->Curve = ease;
    return *this;
}

Tween Tween::OnComplete(Delegate<> callback) const {
    if (const auto timeline = m_timeline.lock()) timeline->Completed = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    const auto timeline = m_timeline.lock();
    return timeline && timeline->IsLive();
}

void Tween::Stop() const {
    // Seek checks this flag between steps, so stopping from a callback also holds back the steps
    // after it.
    if (const auto timeline = m_timeline.lock()) timeline->HasEnded = true;
}

}  // namespace platform
