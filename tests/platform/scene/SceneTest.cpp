/*
 * Tests the life of scene objects and components: the order of callbacks, destruction, activeness,
 * lookup, transforms and scene changes. Probe writes each callback it receives to a Script kept in
 * a runtime slot, and can run an action planted there for that very moment, which lets a test
 * change the scene from inside a callback. Tests build objects with Make, plant actions with When,
 * step frames and read the text with TakeTrace. Taking it also clears it, so each comparison
 * covers only what happened since the last.
 */
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/scene/resources/Resources.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

struct Script {
    std::string Trace;
    // Run once each, by "object.callback".
    std::map<std::string, std::function<void()>> Actions;
};

class Probe : public Component {
    // Notes the callback first and then runs its action, so whatever the action causes appears
    // later in the trace. extract takes the action out of the map before the call, so it runs
    // once, stays alive while running, and may itself plant others.
    void Note(const std::string& callback) {
        Script& script = Runtime::Slot<Script>();
        const std::string entry = Object().Name() + "." + callback;
        script.Trace += entry + " ";
        if (const auto action = script.Actions.extract(entry)) action.mapped()();
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
    void OnQuit() override { Note("quit"); }
};

// Takes the text by value because the routine outlives the call that starts it; a reference to a
// temporary would dangle after the wait.
Routine NoteAfterAFrame(std::string entry) {
    co_await NextFrame();
    Runtime::Slot<Script>().Trace += entry + " ";
}

class SceneTest : public support::RuntimeTest {
protected:
    // Adding the probe to an active object wakes and enables it at once, before Make returns.
    static Ref<SceneObject> Make(const std::string& name, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        object->AddComponent<Probe>();
        return object;
    }
    static std::string TakeTrace() { return std::exchange(Runtime::Slot<Script>().Trace, {}); }
    // Replaces an action already waiting for the same entry. An action that captures locals of the
    // test must run before they go out of scope.
    static void When(const std::string& entry, std::function<void()> action) {
        Runtime::Slot<Script>().Actions[entry] = std::move(action);
    }
};

TEST_F(SceneTest, CallbacksRunInTheDocumentedOrder) {
    const Ref<SceneObject> a = Make("a");
    Make("b", a);
    EXPECT_EQ(TakeTrace(), "a.wake a.enable b.wake b.enable ");
    // 0.03 seconds is enough for one fixed step, which comes after the starts and before the
    // updates. The frame of length 0 below has none.
    Step(1, 0.03);
    EXPECT_EQ(TakeTrace(), "a.start b.start a.fixed b.fixed a.update b.update a.late b.late ");
    // The routine goes on in the next frame, between the updates and the late updates.
    a->GetComponent<Probe>()->StartRoutine(NoteAfterAFrame("a.routine"));
    Step(1, 0);
    EXPECT_EQ(TakeTrace(), "a.update b.update a.routine a.late b.late ");

    // Hiding the parent disables the child too, and the frame in between calls neither of them.
    // Showing it again enables them without a second wake or start.
    a->SetActive(false);
    Step();
    a->SetActive(true);
    Frame::Quit();
    EXPECT_EQ(TakeTrace(), "a.disable b.disable a.enable b.enable a.pause b.pause a.quit b.quit ");

    // Both objects still get their callbacks in the frame that destroys them. The parent is taken
    // down first, with disable before destroy on each.
    a->Destroy();
    Step(1, 0);
    EXPECT_EQ(TakeTrace(), "a.update b.update a.late b.late a.disable a.destroy b.disable b.destroy ");
}

// The limit of a third of a second applies before the scale, so doubled time moves by 2/3 and not
// by 1/3. Only Real shows the full ten seconds.
TEST_F(SceneTest, AStallCountsAsAThirdOfASecondOfGameTime) {
    Time::SetScale(2);
    Step(1, 10);
    EXPECT_FLOAT_EQ(Time::Delta(), 2.0f / 3);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1.0f / 3);
    EXPECT_FLOAT_EQ(Time::Now(), 2.0f / 3);
    EXPECT_FLOAT_EQ(Time::Unscaled(), 1.0f / 3);
    EXPECT_EQ(Time::Real(), 10);
}

TEST_F(SceneTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Make("a");
    Make("b");
    // The throw happens in the update of a, which comes before b, so b.update shows that the
    // others still get their turn.
    When("a.update", [] { throw std::runtime_error("broken"); });
    Step();
    EXPECT_THAT(TakeTrace(), testing::EndsWith("a.update b.update a.late b.late "));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken"));
}

TEST_F(SceneTest, CallbacksMayDestroyReparentAndCreate) {
    const Ref<SceneObject> a = Make("a");
    const Ref<SceneObject> rescued = Make("rescued", a);
    const Ref<SceneObject> other = Make("other");
    const Ref<Probe> probe = a->GetComponent<Probe>();
    Ref<SceneObject> lastChild;
    When("a.update", [&] {
        a->Destroy();
        // A destroyed object stays valid until the end of the frame, so the callback that
        // destroyed it can go on using it.
        EXPECT_TRUE(a);
    });
    // Runs while a is being taken down. The child moved away survives, whereas the one newly made
    // beneath a goes down with it, and the other object destroyed here is gone in the same frame.
    When("a.destroy", [&] {
        rescued->SetParent({});
        other->Destroy();
        lastChild = Make("last", a);
    });

    Step();

    EXPECT_THAT(TakeTrace(), testing::EndsWith("last.disable last.destroy other.disable other.destroy "));
    EXPECT_THAT(Scene::Roots(), testing::ElementsAre(rescued));
    // References to destroyed objects and components turn false by themselves, and using one
    // throws, also when it is passed as an argument.
    EXPECT_FALSE(a || probe || other || lastChild);
    EXPECT_THROW(probe->Enabled(), StaleRefError);
    EXPECT_THROW(rescued->SetParent(a), StaleRefError);
}

TEST_F(SceneTest, AnObjectThatHidesItselfWhileWakingIsNeverEnabled) {
    const Ref<SceneObject> a = SceneObject::Create("a");
    When("a.wake", [&] { a->SetActive(false); });
    a->AddComponent<Probe>();
    Step();
    // There is no disable either, since the probe was not enabled before.
    EXPECT_EQ(TakeTrace(), "a.wake ");
}

TEST_F(SceneTest, AnObjectIsActiveInTheSceneOnlyWhileEveryAncestorIsActive) {
    const Ref<SceneObject> top = SceneObject::Create("top");
    const Ref<SceneObject> middle = SceneObject::Create("middle", top);
    const Ref<SceneObject> bottom = SceneObject::Create("bottom", middle);
    // Shows per object whether its own flag is set (S) and whether it is active in the scene (H).
    // "SH -- S- " means that top is active, middle is switched off, and bottom is held back only
    // by middle.
    const auto activeness = [&] {
        std::string text;
        for (const auto& object : {top, middle, bottom})
            text += fmt::format("{}{} ", object->ActiveSelf() ? 'S' : '-',
                                object->ActiveInHierarchy() ? 'H' : '-');
        return text;
    };
    EXPECT_EQ(activeness(), "SH SH SH ");
    middle->SetActive(false);
    EXPECT_EQ(activeness(), "SH -- S- ");
    top->SetActive(false);
    middle->SetActive(true);
    EXPECT_EQ(activeness(), "-- S- S- ");
    // Leaving the inactive parent makes bottom active in the scene at once, and going back below
    // it stops its probe, both without a step.
    bottom->SetParent({});
    EXPECT_EQ(activeness(), "-- S- SH ");
    EXPECT_TRUE(bottom->AddComponent<Probe>()->IsRunning());
    bottom->SetParent(middle);
    EXPECT_FALSE(bottom->GetComponent<Probe>()->IsRunning());
}

TEST_F(SceneTest, ComponentsAreFoundOnTheObjectBelowItAndAboveItAndHiddenOnesWhenAsked) {
    const Ref<SceneObject> top = Make("top");
    const Ref<SceneObject> hidden = Make("hidden", top);
    const Ref<SceneObject> bottom = Make("bottom", hidden);
    Make("last", top);
    hidden->SetActive(false);
    const auto names = [](const std::vector<Ref<Probe>>& probes) {
        std::string text;
        for (const auto& probe : probes) text += probe->Object().Name() + " ";
        return text;
    };

    // The results come depth first, in the order the children were added. Hidden is left out
    // together with everything below it, although bottom's own flag is still set.
    EXPECT_EQ(names(top->GetComponentsInChildren<Probe>()), "top last ");
    EXPECT_EQ(names(top->GetComponentsInChildren<Probe>(Inactive::Include)), "top hidden bottom last ");
    // A search that starts at the hidden object itself does find its probes.
    EXPECT_EQ(names(hidden->GetComponentsInChildren<Probe>()), "hidden bottom ");
    EXPECT_EQ(&top->GetComponentInChildren<Probe>()->Object(), top.Get());
    // The search upwards begins with the object itself, so it reaches hidden only after bottom has
    // lost its own probe, and then hidden counts despite being inactive.
    EXPECT_EQ(&bottom->GetComponentInParent<Probe>()->Object(), bottom.Get());

    bottom->GetComponent<Probe>()->Destroy();
    Step();
    EXPECT_EQ(&bottom->GetComponentInParent<Probe>()->Object(), hidden.Get());
    EXPECT_EQ(bottom->GetComponents<Component>().size(), 0u);
    EXPECT_EQ(top->Find("hidden/bottom/.."), hidden);
    EXPECT_FALSE(Scene::Find("hidden"));
}

TEST_F(SceneTest, WorldTransformsFollowParentsAndSurviveReparenting) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<SceneObject> child = SceneObject::Create("child", SceneObject::Create("middle", parent));
    child->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child->Position(), Vec3(0, 0, 1));

    parent->SetLocalPosition({1, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    // The child's local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // moved by 1 to (3, 0, 0).
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(parent->ToLocal({3, 0, 0}), Vec3(0, 0, 1)), 1e-5f);
    // The child lies below the parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);

    // Without a parent the local values are the world values, so the position, turn and scale
    // taken over from the ancestors must now be in the child's own.
    child->SetParent({});
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child->Forward(), kRight), 1e-5f);
    EXPECT_EQ(child->LocalScale(), Vec3(2));
}

TEST_F(SceneTest, ASceneReplacesAllButTheKeptObjectsOnTheNextFrame) {
    WriteResource("Scenes/Next.scene.json", R"({"Children": [{"Name": "New"}]})");
    const Ref<SceneObject> old = Make("old");
    const Ref<SceneObject> kept = Make("kept");
    kept->KeepAcrossScenes();
    // A missing scene is reported by the call itself, not in the frame that would have loaded it.
    EXPECT_THROW(Scene::Load("Missing"), ResourceError);

    const auto load = Scene::Load("Next");
    // The old scene stays until the next frame, so the code that asked for the change can finish
    // its work among the old objects.
    EXPECT_FALSE(load->IsDone);
    Step();

    EXPECT_TRUE(load->IsDone);
    EXPECT_EQ(Scene::ActiveName(), "Next");
    EXPECT_THAT(Scene::Roots(), testing::ElementsAre(kept, Scene::Find("New")));
}

}  // namespace
}  // namespace platform
