/*
 * Exercises the basic services: events, the runtime that owns per-type slots, logging, rotations,
 * random ranges and the clocks. The first tests stand alone or build their own Runtime, since a
 * second one may not exist beside the first. Those at the end use the shared fixture, which
 * supplies frames and collects log messages.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Deriving from Tracked lets an event notice that the listener has ended.
struct Listener : Tracked {
    std::vector<int> Heard;
    void Hear(int value) { Heard.push_back(value); }
    void HearDouble(int value) { Heard.push_back(2 * value); }
};

TEST(Event, HandlersAreEqualByTargetAndMethod) {
    Event<int> event;
    Listener first, second;
    event.Add({&first, &Listener::Hear});
    event.Add({&first, &Listener::HearDouble});
    event.Add({&second, &Listener::Hear});

    // This handler is built anew and still matches the one added. Only HearDouble is left on the
    // first listener, so 3 is heard as 6.
    event.Remove({&first, &Listener::Hear});
    event.Raise(3);

    EXPECT_THAT(first.Heard, ElementsAre(6));
    EXPECT_THAT(second.Heard, ElementsAre(3));
}

TEST(Event, RaiseCallsTheListAsItStoodButNoHandlerWhoseOwnerEnded) {
    auto event = std::make_unique<Event<int>>();
    Listener removed, added;
    auto dying = std::make_unique<Listener>();
    event->Add([&](int) {
        event->Remove({&removed, &Listener::Hear});
        event->Add({&added, &Listener::Hear});
        dying.reset();
        // Three handlers, less the removed one and the one whose owner has just ended, plus the
        // added one, make 2.
        EXPECT_EQ(event->Count(), 2u);
        // The event goes away in the middle of its own Raise, which must still reach the removed
        // listener from the list as it stood.
        event.reset();
    });
    event->Add({&removed, &Listener::Hear});
    event->Add({dying.get(), [](int) { FAIL() << "called after its owner ended"; }});

    event->Raise(1);

    EXPECT_THAT(removed.Heard, ElementsAre(1));
    EXPECT_THAT(added.Heard, ElementsAre());
}

// The letter makes each recorder a type of its own, and so gives it its own slot.
template <char Name>
struct Recorder {
    std::string* Trace = nullptr;
    void Shutdown() { *Trace += {'s', Name}; }
    ~Recorder() { *Trace += {'d', Name}; }
};

TEST(Runtime, SlotsShutDownThenDieInReverseOrderAndStartAfresh) {
    // Declared outside the block, because the recorders write to it while the runtime is being
    // destroyed.
    std::string trace;
    {
        const Runtime runtime;
        Runtime::Slot<Recorder<'A'>>().Trace = &trace;
        Runtime::Slot<Recorder<'B'>>().Trace = &trace;
        EXPECT_THROW(Runtime(), std::logic_error);
    }
    EXPECT_EQ(trace, "sBsAdBdA");

    const Runtime second;
    // FindSlot only looks, where Slot creates on first use; null shows that nothing was carried
    // over.
    EXPECT_EQ(Runtime::FindSlot<Recorder<'A'>>(), nullptr);
}

TEST(Log, StandardErrorGetsWarningsAndErrorsWithoutMarkupAndInfoOnlyWhenAskedFor) {
    const Runtime runtime;
    testing::internal::CaptureStderr();
    Log::Info("started");
    Log::Warning("<color=#FF0000>红</color> is low");
    Log::Exception(std::runtime_error("broken"));
    Log::SetEchoLevel(LogLevel::Info);
    Log::Info("<color=#00FF00>all</color> of it");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[warning] 红 is low\n[error] broken\n[info] all of it\n");
}

TEST(Math, EulerAnglesTurnAboutZThenXThenYAndComeBack) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    // This one depends on the order: X tips up to forward, then Y turns forward to right. With Y
    // first, up would end as forward.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 0}) * kUp, kRight), 1e-5f);
    // 350 must come back as 350 and not as -10. At a pitch of 90 the turns about Y and Z merge,
    // and the answer is expected to put it all in Y.
    for (const Vec3& angles : {Vec3(0), Vec3(55, 0, 0), Vec3(350, 200, 30), Vec3(90, 40, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x;
    }
    // Straight up and down are the hard cases, as the usual up vector then gives no sideways axis.
    for (const Vec3& forward : {kUp, -kUp, Normalized(Vec3(1, 2, -3))}) {
        EXPECT_LT(glm::distance(LookRotation(forward) * kForward, forward), 1e-5f);
    }
}

TEST(Random, RangeReachesEveryValueBelowItsEnd) {
    Random random(7);
    std::vector<int> counts(3);
    // The values -1, 0 and 1 become indices 0 to 2, and at() throws on anything outside. About 100
    // draws each are expected, so 60 leaves ample room.
    for (int i = 0; i < 300; ++i) ++counts.at(random.Range(-1, 2) + 1);
    EXPECT_THAT(counts, testing::Each(testing::Gt(60)));
    // An empty range gives its start.
    EXPECT_EQ(random.Range(5, 5), 5);
}

using Services = support::RuntimeTest;

TEST_F(Services, ManualClockFollowsFramesAcrossALocalMidnight) {
    // The time is given in UTC and the offset apart: 15:59:59 plus 8 hours is one second before
    // local midnight. The two-second frame then crosses it.
    WallClock::SetManual(kStartTime + 4 * 3600 - 1, std::chrono::hours(8));
    const LocalTime before = WallClock::LocalNow();
    EXPECT_EQ(before, (LocalTime{2024, 3, 4, 23, 59, 59}));

    Step(1, 2.0);

    EXPECT_EQ(WallClock::LocalNow().DayNumber(), before.DayNumber() + 1);
}

TEST_F(Services, AnAbsurdTimeScaleStillLetsAFrameEnd) {
    Time::SetScale(1e30f);
    // An assertion that stops the test, so that the frame below never runs with an unlimited
    // scale.
    ASSERT_EQ(Time::Scale(), 100);
    Step();
    Time::SetScale(-1);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Services, LogFeedKeepsMarkupAndDoesNotFeedItself) {
    // The handler logs from within the feed; its "again" must not come back to the feed, or it
    // would call itself without end.
    Log::Feed().Add([](const LogMessage&) { Log::Info("again"); });
    Log::Info("<color=#FF0000>红</color> 1<2");
    EXPECT_THAT(TakeInfos(), ElementsAre("<color=#FF0000>红</color> 1<2"));
    // The lone < in 1<2 opens no tag and has to stay.
    EXPECT_EQ(Log::WithoutMarkup("<color=#FF0000>红</color> 1<2"), "红 1<2");
}

}  // namespace
}  // namespace platform
