/*
 * Runs two kinds of state machine step by step and compares the text they trace. The file machines
 * are built from a description whose class names are resolved through the registry; their nodes
 * and conditions reach the shared facts and the trace through the machine's kernel. A file that
 * cannot be used must still give a machine, but a stopped one without nodes. The action chains are
 * built in code instead: nodes are linked by pointers, and PlayUpdate moves the machine on by a
 * given time.
 */
#include <filesystem>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "engine/runtime/items/FCUniversalPanel.h"
#include "engine/runtime/machines/FArpgMachine.h"
#include "engine/runtime/machines/FCSMObject.h"
#include "platform/core/text/Ascii.h"
#include "platform/core/types/TypeRegistry.h"
#include "platform/storage/Files.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace Kesmer;
using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

// The classes that tests/data/engine/machines/guard.fcsm names.
struct Mind : FCSMKernel {
    // The cast is unchecked, so a machine that runs these nodes or conditions must have a Mind as
    // its kernel.
    static Mind& Of(FSMachine& machine) { return static_cast<Mind&>(*machine.mFCSMKernel); }
    void Init(FSMachine&) override { Trace += "mind "; }

    // Facts are the test's input, looked up by the When conditions; Trace is the output that the
    // nodes append to.
    std::set<std::string> Facts;
    std::string Trace;
};

// Traces +Name on entry, a dot for each update and -Name on leaving, so that a whole run reads as
// one line.
struct Post : FSMNode {
    void OnStart(FSMachine& machine) override { Mind::Of(machine).Trace += "+" + NodeName + " "; }
    void OnUpdate(FSMachine& machine) override { Mind::Of(machine).Trace += "."; }
    void OnComplete(FSMachine& machine) override { Mind::Of(machine).Trace += "-" + NodeName + " "; }
};

struct Fork : FSMNode {
    bool IsSwitchNode() const override { return true; }
    // True for Alarmed alone. In the expected traces "Alarmed?" appears again when Idle is entered
    // a second time, whereas "Outnumbered?", which returned false, appears once.
    bool Init(FSMachine& machine) override {
        Mind::Of(machine).Trace += NodeName + "? ";
        return NodeName == "Alarmed";
    }
};

struct When : FSMCondition {
    static void Describe(TypeBuilder<When>& type) { type.Base<FSMCondition>().Field("Fact", &When::Fact); }
    bool Judge(FSMachine& machine) override { return Mind::Of(machine).Facts.contains(Fact); }

    std::string Fact;
};

struct After : FSMCondition {
    static void Describe(TypeBuilder<After>& type) {
        type.Base<FSMCondition>().Field("Seconds", &After::Seconds);
    }
    bool Judge(FSMachine& machine) override { return machine.totalTime() >= Seconds; }

    float Seconds = 0;
};

class FileMachines : public support::EngineTest {
protected:
    // The file refers to these classes by name, so they must be registered before a machine is
    // created.
    FileMachines() { TypeRegistry::Add<Mind, Post, Fork, When, After>(); }

    // Empties the trace, so that each expectation covers just what happened since the last one.
    static std::string TakeTrace(FSMachine& machine) { return std::exchange(Mind::Of(machine).Trace, {}); }
};

TEST_F(FileMachines, AGuardFollowsItsConditionsThroughSwitchNodes) {
    const auto guard = FSMachine::Create("Machines/Guard");
    // Creation already enters the head node, before any frame: the kernel is set up first, then
    // Idle starts, then the switch nodes are set up.
    EXPECT_EQ(TakeTrace(*guard), "mind +Idle Alarmed? Outnumbered? ");
    EXPECT_EQ(guard->StateNode()->Pos, Vec2(10, 20));
    EXPECT_EQ(guard->StateNode()->GetConditions().front()->sort, 1);

    // A switch that leads nowhere leaves the machine where it is.
    Mind::Of(*guard).Facts = {"noise"};
    Step(2, 0.5);
    Mind::Of(*guard).Facts = {"noise", "enemy"};
    Step(1, 0.5);
    // The two dots belong to the two frames with noise alone. In the frame that switches, neither
    // the old node nor the new one is updated.
    EXPECT_EQ(TakeTrace(*guard), "..-Idle +Chase ");

    Step(3, 0.5);
    EXPECT_EQ(TakeTrace(*guard), "..-Chase +Idle Alarmed? ");
    EXPECT_EQ(guard->frequency, 0);

    Mind::Of(*guard).Facts = {"hurt", "enemy", "crowd"};
    Step();
    EXPECT_EQ(TakeTrace(*guard), "-Idle +Flee ");
}

TEST_F(FileMachines, TheSetUpAndTheHeadArgumentWinOverTheFileAndTheMachineEndsWithItsOwner) {
    const auto mind = std::make_shared<Mind>();
    const Ref<UnitObject> owner = Spawn();
    // Runs while the machine is being created, so this kernel is used in place of the one the file
    // names.
    const auto setUp = [&](FSMachine::FSMTool& tool) {
        tool.SetKernel(mind);
        tool.SetComponent(owner);
    };
    // The last argument makes Flee the head instead of the file's Idle.
    const auto guard = FSMachine::Create("Machines/Guard", setUp, "Flee");
    // Setting another component later does not free the machine from its first owner: destroying
    // that one still ends it.
    guard->SetComponent(Spawn(), true);
    guard->mStateMaps = {{"stunned", {.times = 0.5f}}, {"angry", {.times = 0.75f}}};
    owner->Object().Destroy();
    // The destruction is deferred, so one of the three frames still runs and traces a single dot.
    // That frame takes 0.5 off the timed states: stunned is used up and removed, while angry keeps
    // 0.75 - 0.5 = 0.25 and stays, since the later frames no longer count.
    Step(3, 0.5);
    EXPECT_EQ(mind->Trace, "mind +Flee .");
    EXPECT_THAT(guard->mStateMaps, ElementsAre(testing::Key("angry")));
}

TEST_F(FileMachines, AComponentStartsTheMachineOfItsPathAndOwnsIt) {
    WriteResource("Guard.object.json", R"({"Components": {
        "FCUniversalPanel": {}, "FCSMObject": {"mPath": "Machines/Guard", "mPanel": "."}}})");
    const Ref<FCSMObject> guard = ZefraManager::Create("Guard")->GetComponent<FCSMObject>();
    Step();
    // Kept here so that the machine can still be asked once its component is gone. Destroy takes
    // effect with the next frame, and the machine stays valid until then.
    const auto machine = guard->Machine;
    guard->Destroy();
    EXPECT_TRUE(machine->IsValid());
    Step();
    EXPECT_TRUE(machine->mMainPlane);
    EXPECT_FALSE(machine->IsValid());
}

TEST_F(FileMachines, ACycleOfSwitchNodesStopsTheMachine) {
    const auto guard = FSMachine::Create("Machines/Guard");
    // With these facts the switch nodes lead to one another and never to a state. The machine has
    // to notice this instead of searching forever, and the three frames would show an error that
    // repeats.
    Mind::Of(*guard).Facts = {"noise", "crowd", "dizzy"};
    Step(3);
    EXPECT_FALSE(guard->IsValid());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Alarmed")));
}

TEST_F(FileMachines, AFileThatCannotBeReadGivesAMachineWithoutNodesThatIsSetUpAndStopped) {
    const std::string sound = platform::ReadFile(TestData("engine/machines/guard.fcsm"));
    Host->EditorFolder = DataFolder();
    // Packed files are found by their names in lower case.
    fs::create_directories(DataFolder() / "folder.fcsm");
    // A text of nullopt means that no file is written: Missing finds nothing under its name, and
    // Folder finds the directory made above. Binary passes its length of 8 because the literal
    // begins with a null byte, which would otherwise end the string at once.
    const std::pair<std::string, std::optional<std::string>> kFiles[] = {
        {"Missing", std::nullopt},
        {"Folder", std::nullopt},
        {"Empty", ""},
        {"Garbage", "garbage{{{"},
        {"Binary", std::string("\0\x01\xfe\xff\x80{\0}", 8)},
        {"Truncated", sound.substr(0, sound.size() / 2)},
        {"Trailing", sound + "{HeadName={Flee}}"},
    };
    for (const auto& [name, text] : kFiles) {
        SCOPED_TRACE(name);
        if (text) support::WriteFile(DataFolder() / (ToLower(name) + ".fcsm"), *text);
        const auto mind = std::make_shared<Mind>();
        const auto machine = FSMachine::Create(
            name, [&](FSMachine::FSMTool& tool) { tool.SetKernel(mind); }, name == "Empty" ? "" : "Idle");
        Step();
        // The kernel is still set up although no node is entered, and the failure is reported
        // among the infos.
        EXPECT_EQ(mind->Trace, "mind ");
        EXPECT_FALSE(machine->IsValid() || machine->StateNode());
        EXPECT_THAT(TakeInfos(), ElementsAre(name + ".fcsmFCSM文件加载失败"));
    }
}

TEST_F(FileMachines, AnUnknownNameIsAnError) {
    const std::string sound = platform::ReadFile(TestData("engine/machines/guard.fcsm"));
    Host->EditorFolder = DataFolder();
    // Each pair holds a field as it stands in the sound file and the value to put there. Post and
    // When are registered, but are not a condition and a kernel, which is an error just like an
    // unknown name.
    const std::pair<std::string, std::string> kMistakes[] = {
        {"typeName={Fork}", "Spoon"},     {"typeName={After}", "Post"},   {"BelongName={Chase}", "Nowhere"},
        {"ToNodeName={Flee}", "Nowhere"}, {"HeadName={Idle}", "Nowhere"}, {"KernalName={Mind}", "Soul"},
        {"KernalName={Mind}", "When"},
    };
    for (const auto& [field, name] : kMistakes) {
        std::string text = sound;
        // Keeps the field up to its brace and swaps the value, so typeName={Fork} becomes
        // typeName={Spoon}. Just the first occurrence changes, in a fresh copy of the sound text,
        // so each file has one mistake. If the field were not found, replace would throw.
        text.replace(text.find(field), field.size(), field.substr(0, field.find('{') + 1) + name + "}");
        support::WriteFile(DataFolder() / "bad.fcsm", text);
        const auto machine = FSMachine::Create("Bad");
        Step();
        EXPECT_FALSE(machine->IsValid() || machine->StateNode()) << field;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }
}

class ActionChains : public support::EngineTest {
protected:
    using Node = FArpgMachine::FArpgNode;

    // The callback traces the node's name with the kind of event: -1 when it is chosen, 0 when it
    // starts, 1 on an update. A nested PlayUpdate must refuse to run, or the machine could switch
    // nodes in the middle of a callback. Without a predecessor the node stays outside the chain.
    Node& Add(Node* before, FArpgMachine::FArgpBaseData data) {
        data.PlayStateCallBacks.emplace_back([this](Node& node, float, int type) {
            Trace += node.mFArgpBaseData->nodeName + std::to_string(type) + " ";
            EXPECT_FALSE(Machine.PlayUpdate(10));
        });
        Node& node = Machine.NewNode(std::move(data));
        if (before) before->mNextData.push_back(&node);
        return node;
    }

    // Must be declared before Root, which is bound to the machine's current node during
    // construction.
    FArpgMachine Machine;
    Node& Root = Machine.CurrentNode();
    std::string Trace;
};

TEST_F(ActionChains, TheFirstSuccessorWhoseStateTimeAndConditionsHoldIsTaken) {
    // Successors are tried in the order they were added. The condition of vetoed returns false;
    // slash and second both wait for the Attack state, and slash comes first. rest needs one
    // second in slash and passes straight on to the root through mSkipNode.
    Add(&Root, {.nodeName = "vetoed", .ConditionCallBack = {[](auto&, auto&) { return false; }}});
    Node& slash = Add(&Root, {.conditionState = "Attack", .nodeName = "slash"});
    Add(&Root, {.conditionState = "Attack", .nodeName = "second"});
    Add(&slash, {.conditionTimes = 1, .nodeName = "rest"}).mSkipNode = &Root;
    Machine.TimeStateCallBack = [&](StateTimeEvent::STimeData& data, auto) { Trace += data.key + " "; };

    EXPECT_FALSE(Machine.PlayUpdate(0.5f));
    // A state that runs out in the very step still counts.
    Machine.TimedStates().Add({.key = "press", .time = 0.1f, .Group = "Attack"});
    // The step of 0.5 outlasts the 0.1 of press, whose end is traced first, and slash is taken all
    // the same.
    EXPECT_TRUE(Machine.PlayUpdate(0.5f));
    // Paused time must not count, or these 5 seconds would already satisfy the one second of rest.
    // It is reached by 0.5 + 0.5 afterwards.
    Machine.mIsPause = true;
    EXPECT_FALSE(Machine.PlayUpdate(5));
    Machine.mIsPause = false;
    EXPECT_FALSE(Machine.PlayUpdate(0.5f));
    EXPECT_TRUE(Machine.PlayUpdate(0.5f));
    // rest is just passed through, so it traces -1 but no 0.
    EXPECT_EQ(Trace, "press slash-1 slash0 slash1 slash1 rest-1 ");
    EXPECT_EQ(&Machine.CurrentNode(), &Root);
    EXPECT_EQ(slash.totalTimes, 0);
}

TEST_F(ActionChains, ASharedNodeStandsInForASuccessorOfItsName) {
    // With mConditionCall cleared, roll is taken after 0.1 although its conditionTimes is 100. It
    // is announced with -1, but the node stored under its name in mMainBuffs is the one that
    // starts and is reported as the new state.
    Add(&Root, {.conditionTimes = 100, .nodeName = "roll"}).mConditionCall = nullptr;
    Root.mMainBuffs["roll"] = &Add(nullptr, {.nodeName = "shared"});
    Machine.StateCallBack = [&](Node& node) { Trace += "now " + node.mFArgpBaseData->nodeName; };
    EXPECT_TRUE(Machine.PlayUpdate(0.1f));
    EXPECT_EQ(Trace, "roll-1 shared0 now shared");
}

}  // namespace
