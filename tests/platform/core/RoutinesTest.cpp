/*
 * Runs coroutines frame by frame and checks when they resume, how a failure surfaces and what ends
 * them. Start runs a routine at once up to its first wait, and Step then resumes what is due. A
 * routine has an owner, the program or a component, and ends with it.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "platform/core/Time.h"
#include "platform/core/routines/Routines.h"
#include "platform/scene/Component.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using RoutinesTest = support::RuntimeTest;

Routine WaitThreeWays(std::string* trace) {
    *trace += "start ";
    co_await NextFrame();
    *trace += "frame ";
    co_await WaitSeconds(0.5f);
    *trace += "scaled ";
    co_await WaitRealSeconds(0.5f);
    *trace += "real";
}

TEST_F(RoutinesTest, RunAtOnceAndThenWaitOnTheirOwnClock) {
    std::string trace;
    Time::SetScale(2);
    const RoutineHandle handle = Routines::Start(Routines::ProgramOwner(), WaitThreeWays(&trace));
    EXPECT_EQ(trace, "start ");
    // At twice the speed a step of 0.125 counts as 0.25 scaled seconds. The first step ends the
    // frame wait, the next two make up 0.5, and the real wait then takes four.
    Step(2, 0.125);
    EXPECT_EQ(trace, "start frame ");
    Step(1, 0.125);
    EXPECT_EQ(trace, "start frame scaled ");
    Step(3, 0.125);
    EXPECT_TRUE(handle.IsRunning());
    Step(1, 0.125);
    EXPECT_FALSE(handle.IsRunning());
}

Task<int> OneOrFailure(bool fails) {
    if (fails) throw std::runtime_error("no result");
    co_return 1;
}

Routine SumThenFail(int* sum) {
    for (int i = 0; i < 200000; ++i) {
        // If each finished task resumed its caller through a nested call, this many rounds would
        // exhaust the stack.
        const int one = co_await OneOrFailure(false);
        *sum += one;
    }
    co_await OneOrFailure(true);
    *sum = 0;
}

TEST_F(RoutinesTest, ALongChainOfFinishedTasksNeedsNoStackAndAFailureIsLogged) {
    int sum = 0;
    Routines::Start(Routines::ProgramOwner(), SumThenFail(&sum));
    EXPECT_EQ(sum, 200000);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("no result"));
}

Routine CountFrames(std::shared_ptr<int> frames) {
    for (;; ++*frames) co_await NextFrame();
}

Routine Nested(std::shared_ptr<int> frames) {
    co_await CountFrames(frames);
}

TEST_F(RoutinesTest, UnwindWhenTheOwnerDiesOrTheyAreStopped) {
    const auto frames = std::make_shared<int>(0);
    const Ref<Component> owner = SceneObject::Create("Owner")->AddComponent<Component>();
    owner->StartRoutine(Nested(frames));
    const RoutineHandle stopped = Routines::Start(Routines::ProgramOwner(), Nested(frames));
    const RoutineHandle joined = Routines::Start(Routines::ProgramOwner(), stopped.Join());
    Step();
    EXPECT_TRUE(joined.IsRunning());

    stopped.Stop();
    owner->Object().Destroy();
    Step(5);

    // Both counters add one in the first step, and only one more count follows. The use count of
    // one shows that the nested coroutines were destroyed and released their copies.
    EXPECT_EQ(*frames, 3);
    EXPECT_EQ(frames.use_count(), 1);
    EXPECT_EQ(Routines::Count(), 0u);
}

}  // namespace
}  // namespace platform
