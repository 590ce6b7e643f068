/*
 * Drives the timer engine frame by frame and checks when callbacks run, in which queue and in what
 * order. Start makes timers that note the clock in Calls, in milliseconds, while waits and answers
 * are in seconds. Run makes routine timers that note in Ending whether they finished or merely
 * ended. TimersAgainstAList plays random waits, pauses, resets, stops and owner deaths against a
 * sorted agenda that predicts every due time. The clock moves when a frame is stepped, so whatever
 * a test does between two steps happens at one moment.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/resources/diagnostics/ScriptsTime.h"
#include "engine/runtime/timers/StateTimeEvent.h"
#include "engine/runtime/timers/TimerController.h"
#include "engine/runtime/timers/TimerStorage.h"
#include "engine/runtime/timers/Timer_Logic.h"
#include "engine/runtime/timers/Timer_Mix.h"
#include "platform/core/Random.h"
#include "platform/scene/Frame.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace Kesmer;
using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TimerEvent::TimerRunQueue;
using enum TimerEvent::TimerTurnType;

class Timers : public support::EngineTest {
protected:
    // Notes the clock at each call and then answers `next`.
    std::shared_ptr<Timer_Logic> Start(float wait, float next = -1, Ref<Component> owner = {}) {
        // The answer is the wait in seconds before the next call: 0 asks for a call every frame,
        // and a negative answer ends the timer.
        const auto note = [this, next](Timer_Logic&) {
            Calls.push_back(ScriptsTime::GetTimes());
            return next;
        };
        return Timer_Logic::SetTimer(note, wait, owner);
    }
    // Step takes seconds, so StepMs(100, 10) is one second cut into a hundred frames.
    static void StepMs(int frames, int milliseconds) { Step(frames, milliseconds / 1000.0); }

    // Clock readings in call order, so one list shows both how often and when the timers ran.
    std::vector<std::int64_t> Calls;
};

TEST_F(Timers, TheAnswerChoosesTheQueueAndTheNextCall) {
    // In 100 frames of 10 ms, an answer of 0 is called every frame, 0.05 every fifth and 0.1 every
    // tenth. The border between the dynamic and the static queue lies above 0.05 and no higher
    // than 0.1.
    const struct {
        float Answer;
        TimerEvent::TimerRunQueue Queue;
        std::size_t CallsInASecond;
    } kCases[] = {{0, Q_Dynamic, 100}, {0.05f, Q_Dynamic, 20}, {0.1f, Q_Static, 10}, {-1, Q_Free, 1}};
    for (const auto& each : kCases) {
        Calls.clear();
        const auto timer = Start(0, each.Answer);
        // Two frames let the first call happen and its answer move the timer to its queue. They
        // belong to the measured second, so 98 follow.
        StepMs(2, 10);
        EXPECT_EQ(timer->RunQueue(), each.Queue) << each.Answer;
        StepMs(98, 10);
        EXPECT_EQ(Calls.size(), each.CallsInASecond) << each.Answer;
        // A timer left running would go on writing to Calls during the next case.
        timer->StopTimer();
    }
}

TEST_F(Timers, ATimerThatIsOverdueOnReachingTheWheelRunsAtTheNextTick) {
    const auto timer = Start(100);
    StepMs(100, 10);
    // nextTime is in milliseconds, and 200 is already 800 behind the clock at 1000. The timer must
    // not wait for the wheel to come round again, so the call is due at 1010.
    timer->nextTime = 200;
    TimerController::SetTimer(timer);
    StepMs(1, 10);
    EXPECT_THAT(Calls, ElementsAre(1010));
}

TEST_F(Timers, ATimerReachedBeforeItsTimeIsPlacedAgain) {
    const auto timer = Start(1);
    // Only the deadline moves here; the timer is not handed to the controller again. When it is
    // reached after one second it has to be checked against nextTime and put back, which leads to
    // a single call one tick after 2000.
    timer->nextTime = 2000;
    StepMs(300, 10);
    EXPECT_THAT(Calls, ElementsAre(2010));
}

TEST_F(Timers, TimersAroundTheTurnOfEachUpperLevelAreOnTime) {
    // These are 512, 512 * 512 and 512 * 512 * 512 ticks of 10 ms, the moments at which a higher
    // level of the wheel moves on and hands its timers down.
    constexpr std::int64_t kTurns[] = {5'120, 2'621'440, 1'342'177'280};
    std::vector<std::int64_t> expected;
    for (const std::int64_t turn : kTurns) {
        // Deadlines just before, on and just after the turn, and one two seconds later, catch a
        // timer put into the wrong slot by one. The wheel calls a tick after the deadline, so 5120
        // is expected at 5130.
        for (const std::int64_t offset : {-10, 0, 10, 2000}) {
            const auto timer = Start(1);
            timer->nextTime = static_cast<double>(turn + offset);
            TimerController::SetTimer(timer);
            expected.push_back(turn + offset + 10);
        }
    }
    // An infinite wait has to stay out of the way through all the turns: it is never called, and
    // converting it to a tick must not disturb the others.
    const auto endless = Start(std::numeric_limits<float>::infinity());
    for (const std::int64_t turn : kTurns) {
        // One long frame jumps to 100 ms before the turn, then three seconds of short frames cover
        // the offsets from -10 to 2000. The jump also makes the wheel catch up over many ticks at
        // once.
        StepMs(1, static_cast<int>(turn - 100 - ScriptsTime::GetTimes()));
        StepMs(300, 10);
    }
    EXPECT_EQ(Calls, expected);
}

TEST_F(Timers, APauseMovesTheDeadlineAndAShortRestWaitsOffTheWheel) {
    const auto longer = Start(10);
    const auto shorter = Start(7);
    StepMs(300, 10);
    // The longer timer is paused twice but resumed once below, so a repeated pause must not count
    // or shift the deadline again.
    for (const auto& timer : {longer, shorter, longer}) timer->PauseTimer(true);
    StepMs(300, 10);
    EXPECT_EQ(longer->RunQueue(), Q_Pause);
    for (const auto& timer : {longer, shorter}) timer->PauseTimer(false);
    EXPECT_FLOAT_EQ(longer->totalTime(), 3);
    StepMs(1, 10);
    // After three seconds of running, 7 s are left of the longer wait and 4 s of the shorter. The
    // first is enough for the wheel, the second is not.
    EXPECT_EQ(longer->RunQueue(), Q_Static);
    EXPECT_EQ(shorter->RunQueue(), Q_Dynamic);
    StepMs(1000, 10);
    // The three seconds of pause are added to both deadlines. The shorter timer is called at
    // exactly 7000 + 3000, while the longer one, coming from the wheel, is a tick behind 10000 +
    // 3000.
    EXPECT_THAT(Calls, ElementsAre(10000, 13010));
}

TEST_F(Timers, ASlowCallbackIsLoggedWhileLeaksAreTracked) {
    Hosting.IsLeaker = true;
    Reinstall();
    // Without a controller, a callback can pass the time by stepping a frame.
    TimerController::instance()->Destroy();
    // Destroy takes effect as a frame ends, so one has to pass before the controller is gone.
    Step();
    for (const double seconds : {0.5, 0.75}) {
        const auto dawdle = [seconds](Timer_Logic&) {
            Step(1, seconds);
            return -1.0f;
        };
        Timer_Logic::SetTimer(dawdle, 0, Spawn("Snail"));
    }
    TimerController::EditorUpdate();
    // Half a second is still tolerated and 0.75 is not, so one line is logged. It names the owner
    // and the seconds that passed during the callback.
    EXPECT_THAT(TakeInfos(), ElementsAre("Snail定时器运行超过:0.75"));
}

TEST_F(Timers, AStoppedTimerRefusesEverythingButAReset) {
    const auto timer = Start(0.2f);
    timer->StopTimer();
    // The refused pause is silent; the refused change of queue is the one that logs an error.
    timer->TurnTimer(TT_Pause);
    timer->TurnTimer(TT_DynamicTurn);
    EXPECT_THAT(TakeErrors(), ElementsAre("定时器失败无法:TT_Delete->TT_DynamicTurn"));
    StepMs(50, 10);
    timer->TurnTimer(TT_Reset);
    StepMs(50, 10);
    // The reset takes effect in the frame at 510. The first wait of 200 ms starts there, and the
    // wheel adds its tick: 510 + 200 + 10 = 720.
    EXPECT_THAT(Calls, ElementsAre(720));
}

TEST_F(Timers, AResetOvertakesThePlacingThatItCancels) {
    std::string order;
    const auto note = [&order](char name) {
        return [&order, name](Timer_Logic&) {
            order += name;
            return 1.0f;
        };
    };
    Timer_Logic::SetTimer(note('a'), 1);
    const auto second = Timer_Logic::SetTimer(note('b'), 1);
    // Both run in one tick and ask to be placed again, in their order.
    StepMs(101, 10);
    // The second timer still has its placing from the last call pending. If the reset did not
    // cancel that one, it would be placed twice and "b" would appear once too often.
    second->TurnTimer(TT_Reset);
    // Without time passing, the reset gives the second the same tick as the first, ahead of it.
    Step(1, 0);
    StepMs(101, 10);
    EXPECT_EQ(order, "abba");
}

TEST_F(Timers, TheSpiesLetGoOfTimersWhoseOwnerIsGone) {
    const Ref<UnitObject> owner = Spawn();
    // Weak pointers keep the test from holding the timers alive, so expired() tells when the
    // engine has let go of them.
    const std::weak_ptr<Timer_Logic> waiting = Start(60, -1, owner);
    std::vector<std::weak_ptr<Timer_Logic>> paused;
    for (int i = 0; i < 23; ++i) {
        paused.push_back(Start(60, -1, owner));
        paused.back().lock()->PauseTimer(true);
    }
    owner->Object().Destroy();
    Step(60);
    EXPECT_TRUE(waiting.expired());
    // Paused timers of a dead owner are let go little by little: after these 60 frames 20 of the
    // 23 are still held.
    EXPECT_EQ(std::ranges::count_if(paused, &std::weak_ptr<Timer_Logic>::expired), 3);
}

TEST_F(Timers, TheControllerTakesItsTimersWithItAndTheEditorGoesOnWithoutOne) {
    Start(0.5f, -1, Spawn());
    TimerController::instance()->Object().Destroy();
    StepMs(1, 100);

    const auto timer = Start(0);
    EXPECT_EQ(timer->BodyName(), "Editor_");
    StepMs(1, 1000);
    // Neither timer is called by the frame, although both are due at 1100: the first went with the
    // controller, and the second waits for EditorUpdate.
    EXPECT_THAT(Calls, IsEmpty());
    TimerController::EditorUpdate();
    EXPECT_THAT(Calls, ElementsAre(1100));
    EXPECT_THROW(Timer_Coroutine::SetTimer({}), std::logic_error);
}

// Thousands of timers beside a plain sorted list of when each should be called.
class TimersAgainstAList : public support::EngineTest {
protected:
    struct Entry {
        // Becomes empty once the owner is destroyed, which tells Meddle to leave the entry alone.
        Ref<UnitObject> Owner;
        std::shared_ptr<Timer_Logic> Timer;
        float FirstWait = 0;
        int CallsLeft = 0;
        // Kept after the entry leaves the agenda: OnCall compares it with the clock, and a resumed
        // timer is given its new due time from it.
        double Due = 0;
        // The clock when the pause began, or -1 while the timer is not paused.
        double PausedAt = -1;
    };

    // Milliseconds up to about four and a half hours, evenly spread over the orders of magnitude.
    float AnyWait() {
        return Chance.Chance(0.05f) ? 0 : std::round(std::pow(10.0f, Chance.Range(0.0f, 7.2f))) / 1000;
    }
    static double Now() { return static_cast<double>(ScriptsTime::GetTimes()); }

    // Due must be stored together with the agenda entry, since Forget finds the entry by that
    // value. An older entry has to be forgotten first or it would stay behind and count as late.
    void Expect(int id, double due) { Agenda.emplace(Entries[id].Due = due, id); }
    // Answers whether the timer was expected at all, which OnCall and Meddle both rely on.
    bool Forget(int id) { return Agenda.erase({Entries[id].Due, id}) > 0; }

    void Add() {
        const int id = static_cast<int>(Entries.size());
        Entry& entry = Entries.emplace_back(Entry{.Owner = Spawn(), .FirstWait = AnyWait(), .CallsLeft = 3});
        // The callback captures the id and not the entry, because Entries moves its elements when
        // it grows.
        entry.Timer = Timer_Logic::SetTimer([this, id](Timer_Logic&) { return OnCall(id); }, entry.FirstWait,
                                            entry.Owner);
        Expect(id, Now() + entry.FirstWait * 1000);
    }

    float OnCall(int id) {
        Entry& entry = Entries[id];
        // Taking the entry out first also proves that the call was expected. A stopped, paused or
        // orphaned timer has none, so its call fails here.
        EXPECT_TRUE(Forget(id)) << "timer " << id << " should not run at all";
        EXPECT_GE(Now(), entry.Due) << "timer " << id << " is early";
        ++CallCount;
        // A reset can start a timer again after its last call, so the count may fall below zero.
        // Such a timer gets one call per reset.
        if (--entry.CallsLeft <= 0) return -1;
        const float wait = AnyWait();
        Expect(id, Now() + wait * 1000);
        return wait;
    }

    void Meddle(int id) {
        Entry& entry = Entries[id];
        if (!entry.Owner) return;
        const int action = Chance.Range(0, 10);
        // A paused timer is resumed whatever the action is, so it cannot be stopped, reset or
        // orphaned in that state.
        if (entry.PausedAt >= 0) {
            entry.Timer->PauseTimer(false);
            // The deadline moves by the length of the pause: due at 5000, paused at 2000 and
            // resumed at 3500 gives 6500.
            Expect(id, entry.Due + (Now() - std::exchange(entry.PausedAt, -1)));
        } else if (action < 5 && Forget(id)) {
            entry.Timer->PauseTimer(true);
            entry.PausedAt = Now();
        } else if (action < 8) {
            Forget(id);
            entry.Timer->TurnTimer(TT_Reset);
            Resetting.push_back(id);
        } else if (action == 8) {
            Forget(id);
            entry.Timer->StopTimer();
        } else {
            // The entry stays in the agenda until the frame has ended, because the timer may still
            // be called in the frame in which its owner dies.
            Dying.push_back(id);
            entry.Owner->Object().Destroy();
        }
    }

    void RunFrame(int milliseconds) {
        // A reset takes effect as the frame begins, an owner's death as it ends.
        for (const int id : std::exchange(Resetting, {}))
            Expect(id, Now() + milliseconds + Entries[id].FirstWait * 1000);
        Frame::Step(milliseconds / 1000.0);
        for (const int id : std::exchange(Dying, {})) Forget(id);
        if (Agenda.empty()) return;
        // The earliest entry stands for the whole agenda: if it is less than one tick overdue, so
        // are all the others. ASSERT leaves just this method, so the loops of the test also ask
        // HasFailure.
        ASSERT_GT(Agenda.begin()->first + 10, Now()) << "timer " << Agenda.begin()->second << " is late";
    }

    // The fixed seed makes each run play the same sequence, so a failure can be repeated.
    Random Chance{7};
    std::vector<Entry> Entries;
    std::set<std::pair<double, int>> Agenda;
    std::vector<int> Resetting;
    std::vector<int> Dying;
    int CallCount = 0;
};

TEST_F(TimersAgainstAList, NoneIsEarlyLostOrLate) {
    constexpr int kTimers = 5000;
    for (int frame = 0; frame < 60'000 && !HasFailure(); ++frame) {
        // One timer every tenth frame brings the full number shortly before frame 50,000, so old
        // and new timers overlap for most of the run.
        if (frame % 10 == 0 && Entries.size() < kTimers) Add();
        if (frame % 4 == 0) Meddle(Chance.Range(0, static_cast<int>(Entries.size())));
        // One frame in ten is long, up to 12 seconds, which makes the wheel skip ahead. These
        // frames also carry the clock through hours of waiting.
        RunFrame(Chance.Chance(0.1f) ? Chance.Range(100, 12'000) : Chance.Range(1, 40));
    }
    while (!Agenda.empty() && !HasFailure()) RunFrame(Chance.Range(1, 2000));
    // Guards against an empty success: on average more than two calls a timer must have happened,
    // over more than ten hours of clock time.
    EXPECT_GT(CallCount, 2 * kTimers);
    EXPECT_GT(Now(), 10 * 3600e3);
}

TEST_F(Timers, ACountdownIsAnnouncedAtZeroAndRemovedBelowIt) {
    std::string heard;
    StateTimeEvent states([&](StateTimeEvent::STimeData& data, StateTimeEvent::STimeType) {
        heard += data.key;
        // Renewing the time inside the callback keeps the entry, although its countdown had run
        // out.
        if (data.key == "r") data.time = 5;
    });
    states.Add({.key = "a", .time = 9});
    states.Add({.key = "r", .time = 0.5f, .Group = "Renewed"});
    // The same key does not make a second entry: the nine seconds are gone, and "a" now has one.
    states.Add({.key = "a", .time = 1});

    states.PlayLogic(1);
    // Entries are visited from the last to the first, so "r" at -0.5 comes before "a" at exactly
    // 0. At zero "a" is announced but stays, which is why two entries remain.
    EXPECT_EQ(heard, "ra");
    EXPECT_EQ(states.GetStimeDataList("")->size(), 2U);
    states.PlayLogic(1);
    // Now "a" is below zero, so it is announced once more and then removed.
    EXPECT_EQ(heard, "raa");
    EXPECT_THAT(*states.GetStimeDataList(StateTimeEvent::DEFAULT), IsEmpty());
    EXPECT_FLOAT_EQ(states.GetStimeDataList("Renewed")->at(0)->allTime, 2);

    // A group's list is a copy, and the whole list is the timer's own.
    states.GetStimeDataList("Renewed")->clear();
    states.PlayLogic(5);
    // Clearing the copy took nothing away: "r" had 4 seconds left of its 5, falls to -1 and is
    // heard.
    EXPECT_EQ(heard, "raar");
    const auto live = states.GetStimeDataList("");
    live->clear();
    states.PlayLogic(9);
    EXPECT_EQ(heard, "raar");
    live->push_back(std::make_shared<StateTimeEvent::STimeData>(StateTimeEvent::STimeData{.key = "p"}));
    states.Add({.key = "r", .time = 1});
    states.PlayLogic(1);
    // The entry pushed straight into the live list takes part like an added one. It is visited
    // after "r" and removed, while "r" renews itself and remains.
    EXPECT_EQ(heard, "raarrp");
    EXPECT_EQ(live->size(), 1U);
}

// Counts once per resumption and needs one more to finish, so three frames of counting end on the
// fourth. With 0 frames it ends without waiting at all.
Routine Count(int* steps, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*steps;
        co_await NextFrame();
    }
}

Routine CountAfterASecond(int* steps) {
    co_await WaitSeconds(1);
    Routine counting = Count(steps, 3);
    co_await counting;
}

Routine Throw() {
    // Waiting first makes the exception leave a resumed routine inside a frame, not the call that
    // starts it.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine ThrowAnInt() {
    co_await NextFrame();
    // An int is not a std::exception and has no text, so the log can say no more than that the
    // error is unknown.
    throw 7;
}

class RoutineTimers : public Timers {
protected:
    std::shared_ptr<Timer_Coroutine> Run(Routine routine, Ref<Component> owner = {}) {
        // Finish is reported when the routine runs to its end, whereas the end callback also comes
        // when it is stopped, fails or loses its owner.
        auto timer = Timer_Coroutine::SetTimer(
            std::move(routine), [this](Timer_Coroutine&) { Ending += "finish "; }, owner);
        timer->_SetEndCallBack([this](Timer_Coroutine&) { Ending += "end"; });
        return timer;
    }

    int Steps = 0;
    std::string Ending;
};

TEST_F(RoutineTimers, ARoutineKeepsItsOwnWaitsAndStandsStillWhilePaused) {
    const auto timer = Run(CountAfterASecond(&Steps));
    // 125 ms is an exact binary fraction, so eight frames add up to precisely the one second of
    // the wait and the seventh is surely too early.
    StepMs(7, 125);
    EXPECT_EQ(Steps, 0);
    StepMs(1, 125);
    timer->PauseTimer(true);
    Step(10);
    EXPECT_EQ(Steps, 1);
    timer->PauseTimer(false);
    Step(3);
    // Pausing took no count away: two frames bring the steps from 1 to 3, and the third lets both
    // routines finish.
    EXPECT_EQ(Steps, 3);
    EXPECT_EQ(Ending, "finish end");
}

TEST_F(RoutineTimers, ARunThatIsCutShortEndsWithoutFinishing) {
    TimerStorage storage;
    storage.Add(Run(Count(&Steps, 100)));
    storage.Add(Start(0));
    storage.Clear();
    const Ref<UnitObject> owner = Spawn("Hero");
    Run(Count(&Steps, 100), owner);
    owner->Object().Destroy();
    Run(Throw());
    Run(ThrowAnInt());
    Run(Count(&Steps, 3));
    Step(5);

    // The four bare ends belong to the cleared, the orphaned and the two failing routines; only
    // the last one finishes.
    EXPECT_EQ(Ending, "endendendendfinish end");
    // A routine runs to its first wait while it is being started. The cleared one thus counts 1,
    // the orphaned one 2, as its owner lives until the frame ends, and the last one 3.
    EXPECT_EQ(Steps, 6);
    EXPECT_THAT(Calls, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("定时器报错:boom", "定时器报错:未知异常"));
    EXPECT_THAT(TakeInfos(), ElementsAre("<color=#660000>Hero:实体已删除,但是定时器没有清空....</color>"));
}

TEST_F(RoutineTimers, AFailingCallbackStopsOnlyItsOwnTimer) {
    using Fail = void (*)();
    const struct {
        Fail Throw;
        const char* Logged;
    } kFailures[] = {
        {[] { throw std::runtime_error("boom"); }, "定时器报错:boom"},
        {[] { throw 7; }, "定时器报错:未知异常"},
    };
    // Each starts a timer one of whose callbacks fails in the first frame, and answers whether what
    // should follow that failure has happened.
    const struct {
        const char* Callback;
        std::function<std::function<bool()>(Fail)> Start;
    } kCallbacks[] = {
        {"machine",
         [](Fail fail) {
             const auto timer = Timer_Logic::SetTimer(
                 [fail](Timer_Logic&) -> float {
                     fail();
                     return 0;
                 },
                 0);
             // The returned check is called after the frames have passed and keeps the timer alive
             // until then.
             return [timer] { return !timer->IsValid(); };
         }},
        {"finish",
         [this](Fail fail) {
             // Made without Run, whose own finish callback would write to Ending. A failing finish
             // must still let the end callback be called.
             const auto timer =
                 Timer_Coroutine::SetTimer(Count(&Steps, 1), [fail](Timer_Coroutine&) { fail(); });
             timer->_SetEndCallBack([this](Timer_Coroutine&) { Ending += "end"; });
             return [this, timer] { return !timer->IsValid() && Ending == "end"; };
         }},
        {"end",
         [this](Fail fail) {
             const auto timer = Run(Count(&Steps, 1));
             // End callbacks add up and run in the order they were set, so the failing one stands
             // between two that must both be called.
             timer->_SetEndCallBack([fail](Timer_Coroutine&) { fail(); });
             timer->_SetEndCallBack([this](Timer_Coroutine&) { Ending += " and after"; });
             return [this, timer] { return !timer->IsValid() && Ending == "finish end and after"; };
         }},
        {"progress",
         [this](Fail fail) {
             // The first routine finishes without running, inside the timer that starts the batch.
             const auto batch = std::make_shared<Timer_Mix>(1);
             const auto stopped = std::make_shared<Timer_Coroutine>(Count(&Steps, 1));
             stopped->StopTimer();
             batch->AddTimer(stopped);
             batch->AddTimer(std::make_shared<Timer_Coroutine>(Count(&Steps, 1)));
             batch->OnUpdate([fail](Timer_Mix& mix) {
                 // The failure comes with the first progress report; the batch still has to start
                 // the second routine and count it.
                 if (mix.CurNum == 1) fail();
             });
             batch->Play();
             return [batch] { return batch->IsOver() && batch->CurNum == 2; };
         }},
    };
    int otherSteps = 0;
    for (const auto& callback : kCallbacks) {
        for (const auto& failure : kFailures) {
            SCOPED_TRACE(std::string(callback.Callback) + " callback: " + failure.Logged);
            Calls.clear();
            Ending.clear();
            otherSteps = 0;
            const auto other = Start(0, 0);
            // Placed last, so it runs first; started first, so it is resumed first.
            const auto wentOn = callback.Start(failure.Throw);
            const auto otherRoutine = Timer_Coroutine::SetTimer(Count(&otherSteps, 10));
            Step(3);
            EXPECT_THAT(TakeErrors(), ElementsAre(failure.Logged));
            EXPECT_TRUE(wentOn());
            EXPECT_EQ(Calls.size(), 3U);
            // One step is taken inside SetTimer and one in each of the three frames.
            EXPECT_EQ(otherSteps, 4);
            other->StopTimer();
            otherRoutine->StopTimer();
        }
    }
}

TEST_F(RoutineTimers, ABatchStartsOneAFrameUpToItsBoundAndEachFinishStartsTheNext) {
    const auto batch = std::make_shared<Timer_Mix>(4);
    std::vector<int> steps(10);
    // The routines keep the addresses of these elements, so the vector has its full size from the
    // start and must not grow.
    for (int& each : steps) batch->AddTimer(std::make_shared<Timer_Coroutine>(Count(&each, 10)));
    std::vector<int> progress;
    batch->OnUpdate([&](Timer_Mix& mix) { progress.push_back(mix.CurNum); });
    const RoutineHandle waiting = Routines::Start(Routines::ProgramOwner(), batch->WaitPlay());
    batch->Play();

    Step(6);
    // Starts fall in frames 1 to 4, then the bound of 4 holds back the fifth.
    EXPECT_THAT(steps, ElementsAre(6, 5, 4, 3, 0, 0, 0, 0, 0, 0));
    Step(5);
    // The first routine takes its tenth step in frame 10 and finishes in frame 11, where the fifth
    // starts at once.
    EXPECT_THAT(steps, ElementsAre(10, 10, 9, 8, 1, 0, 0, 0, 0, 0));
    Step(20);
    EXPECT_TRUE(waiting.IsRunning());
    // The last chain starts in frames 2, 12 and 22 and finishes in frame 32, which is this one.
    // The routine that waits for the batch notices a frame later.
    Step(1);
    EXPECT_TRUE(batch->IsOver());
    EXPECT_THAT(progress, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    Step(1);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(RoutineTimers, ABatchOfRoutinesThatEndAtOnceTakesThirtyOneAFrame) {
    const auto batch = std::make_shared<Timer_Mix>(4);
    for (int i = 0; i < 100; ++i) {
        const auto timer = std::make_shared<Timer_Coroutine>(Count(&Steps, 0));
        // Every second routine is stopped beforehand; such a routine still counts as finished when
        // its turn comes.
        if (i % 2 == 0) timer->StopTimer();
        batch->AddTimer(timer);
    }
    batch->Play();
    // With nothing to wait for, the bound of 4 running routines never holds, and the limit per
    // frame alone spreads the work: three frames of 31 and a rest of 7.
    for (const int finished : {31, 62, 93, 100}) {
        EXPECT_FALSE(batch->IsOver());
        Step();
        EXPECT_EQ(batch->CurNum, finished);
    }
    EXPECT_TRUE(batch->IsOver());
}

}  // namespace
