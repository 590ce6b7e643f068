/*
 * Checks that an exception thrown by game code is logged and stops only the thing that threw,
 * while the rest of the frame runs on. Each entry of kCallers sets up one failing callback, often
 * beside a healthy one of the same kind. The single test adds a witness component, a routine and a
 * render handler, runs two frames, and compares the words they noted and the number of logged
 * errors. Every entry runs twice, once for each kind of thrown value.
 */
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "platform/animation/Tween.h"
#include "platform/core/Time.h"
#include "platform/core/routines/Routines.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Frame.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/immediate/Gui.h"

namespace platform {
namespace {

using testing::Each;
using testing::Eq;
using testing::SizeIs;

// What a callback throws: a standard exception, or a value that says nothing of itself.
enum class Thrown { Standard, Unknown };

// Lives in a runtime slot so that components, routines and plain lambdas can add to the same text
// without holding the test.
struct Trace {
    std::string Text;
};

void Note(const std::string& what) {
    Runtime::Slot<Trace>().Text += what + " ";
}

// Goes on in every frame beside whatever fails, and notes how far each frame got.
class Witness : public Component {
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
};

// Waits before it notes, so its first word comes from a frame and not from being started. It has
// no end, so a missing word means that something stopped it.
Routine NoteEachFrame() {
    while (true) {
        co_await NextFrame();
        Note("routine");
    }
}

// GoogleTest finds PrintTo by the argument's type and uses it to describe the parameter in its
// output.
void PrintTo(Thrown thrown, std::ostream* out) {
    *out << (thrown == Thrown::Standard ? "a standard exception" : "a value of unknown kind");
}

class FrameFailure;

// One caller of game code, and what two frames show when that code fails every time it runs.
struct Caller {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* Name;
    // Makes the failure happen in the coming frames, beside something of the same kind that must go on.
    void (*Arrange)(FrameFailure& test);
    // The words of both frames in order, each followed by a space. "start" belongs to the first
    // frame alone.
    const char* Trace;
    // One if the failing thing runs once or is dropped after it threw, two if it is called again
    // in the second frame.
    int Failures;
};

void PrintTo(const Caller& caller, std::ostream* out) {
    *out << caller.Name;
}

class FrameFailure : public UiTest<>, public testing::WithParamInterface<std::tuple<Caller, Thrown>> {
public:
    // Static, because GetParam is static too, which lets components and routines fail in the
    // chosen way without a reference to the test. It works only while a parameterised test is
    // running. The int has no what(), so the logger cannot get a message from it.
    [[noreturn]] static void Fail() {
        if (std::get<Thrown>(GetParam()) == Thrown::Standard) throw std::runtime_error("broken");
        throw 7;
    }

    using UiTest::BuildCanvas;
};

class FailingStart : public Component {
    void OnStart() override { FrameFailure::Fail(); }
};

class FailingUpdate : public Component {
    void OnUpdate() override { FrameFailure::Fail(); }
};

class FailingDestroy : public Component {
    void OnDestroy() override { FrameFailure::Fail(); }
};

class NotingDestroy : public Component {
    void OnDestroy() override { Note("destroy"); }
};

// Goes on the same object as NotingPress and is added first, so the press has to get past this
// failure to reach the other.
struct FailingPress : Component, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { FrameFailure::Fail(); }
};

struct NotingPress : Component, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { Note("press"); }
};

Routine FailAtOnce() {
    FrameFailure::Fail();
    // Not reached, but it makes the function a coroutine. Without it the exception would leave the
    // call itself, before Routines::Start had a routine to guard.
    co_return;
}

Routine FailAfterAFrame() {
    co_await NextFrame();
    FrameFailure::Fail();
}

// The inner failure passes through the co_await and ends this routine too, so its note appears in
// no expected trace. The two together log one error.
Routine AwaitFailure() {
    co_await FailAfterAFrame();
    Note("after the failure");
}

// Leaves the object at the default position, so two of them overlap and touch.
Ref<SceneObject> Touching(const std::string& name) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->AddComponent<BoxCollider>();
    return object;
}

const Caller kCallers[] = {
    {"OnStart", [](FrameFailure&) { SceneObject::Create("Failing")->AddComponent<FailingStart>(); },
     "start update routine late render update routine late render ", 1},
    {"OnUpdate", [](FrameFailure&) { SceneObject::Create("Failing")->AddComponent<FailingUpdate>(); },
     "start update routine late render update routine late render ", 2},
    {"APhaseHandler",
     [](FrameFailure&) { Frame::On(FramePhase::Animation).Add([] { FrameFailure::Fail(); }); },
     "start update routine late render update routine late render ", 2},
    {"ARoutineAtOnce", [](FrameFailure&) { Routines::Start(Routines::ProgramOwner(), FailAtOnce()); },
     "start update routine late render update routine late render ", 1},
    {"ARoutineAfterAWait",
     [](FrameFailure&) { Routines::Start(Routines::ProgramOwner(), FailAfterAFrame()); },
     "start update routine late render update routine late render ", 1},
    {"ANestedRoutine", [](FrameFailure&) { Routines::Start(Routines::ProgramOwner(), AwaitFailure()); },
     "start update routine late render update routine late render ", 1},
    {"PointerRouting",
     [](FrameFailure& test) {
         test.BuildCanvas(R"({"Name": "Pad", "Components": {"UiRect": {"Size": [100, 100]}}})");
         SceneObject& pad = support::RequireUi("Pad");
         pad.AddComponent<FailingPress>();
         pad.AddComponent<NotingPress>();
         // The press is handed out in the coming frame, which is why "press" stands after "start"
         // in the trace.
         Input::PressPointer(support::ScreenCenterOf(pad));
     },
     "start press update routine late render update routine late render ", 1},
    {"PhysicsContacts",
     [](FrameFailure&) {
         // Both colliders hear of the same contact. The second must still get its notice though
         // the first one's handler throws, and as a lasting contact begins once, there is one
         // failure in two frames.
         Touching("First")->GetComponent<BoxCollider>()->Contacts.Add(
             [](const Contact&) { FrameFailure::Fail(); });
         Touching("Second")->GetComponent<BoxCollider>()->Contacts.Add(
             [](const Contact&) { Note("contact"); });
     },
     "start contact update routine late render update routine late render ", 1},
    {"Drawing", [](FrameFailure&) { Gui::Pass().Add([](Gui&) { FrameFailure::Fail(); }); },
     "start update routine late render update routine late render ", 2},
    {"ATween",
     [](FrameFailure&) {
         const Ref<SceneObject> target = SceneObject::Create("Tweened");
         // The failing tween is dropped after its first call, hence one error, while its neighbour
         // on the same target notes both frames.
         Tween::Value(*target, 0, 1, 1, [](float) { FrameFailure::Fail(); });
         Tween::Value(*target, 0, 1, 1, [](float) { Note("tween"); });
     },
     "start update routine tween late render update routine tween late render ", 1},
    {"Destruction",
     [](FrameFailure&) {
         const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
         doomed->AddComponent<FailingDestroy>();
         doomed->AddComponent<NotingDestroy>();
         // Destruction waits for the end of the first frame, so "destroy" comes after "late". The
         // second component is told although the first one threw.
         doomed->Destroy();
     },
     "start update routine late destroy render update routine late render ", 1},
};

// The arrangement is inside EXPECT_NO_THROW as well, so a failure that escaped from
// Routines::Start would also be reported. The witnesses are added after the failing code, where an
// aborted frame would be most likely to skip them.
TEST_P(FrameFailure, IsLoggedAndEndsOnlyWhatThrew) {
    const auto& [caller, thrown] = GetParam();
    EXPECT_NO_THROW({
        caller.Arrange(*this);
        SceneObject::Create("Witness")->AddComponent<Witness>();
        Routines::Start(Routines::ProgramOwner(), NoteEachFrame());
        Frame::On(FramePhase::Render).Add([] { Note("render"); });
        Step(2, Time::kFixedDelta);
    });
    EXPECT_EQ(Runtime::Slot<Trace>().Text, caller.Trace);
    // A standard exception is logged with its own message, the int with a fixed text.
    EXPECT_THAT(
        TakeErrors(),
        testing::AllOf(SizeIs(caller.Failures),
                       Each(Eq(thrown == Thrown::Standard ? "broken" : "A failure of unknown kind"))));
}

// Eleven callers and two kinds of exception make 22 tests, with names such as OnStartStandard.
INSTANTIATE_TEST_SUITE_P(Callers, FrameFailure,
                         testing::Combine(testing::ValuesIn(kCallers),
                                          testing::Values(Thrown::Standard, Thrown::Unknown)),
                         [](const auto& info) {
                             return std::string(std::get<Caller>(info.param).Name) +
                                    (std::get<Thrown>(info.param) == Thrown::Standard ? "Standard"
                                                                                      : "Unknown");
                         });

}  // namespace
}  // namespace platform
