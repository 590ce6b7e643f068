/*
 * Covers the runtime's central services: host settings, paths, loading of assets, creating and
 * pooling objects, data tables, file helpers, managers and the event bus. The fixture registers
 * its own types and one object resource, and a test that changes the host's settings calls
 * Reinstall to put them into force. Several failures return an empty result and leave a message,
 * which TakeErrors hands over for comparison.
 */
#include <filesystem>
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/resources/network/NetworkManager.h"
#include "engine/runtime/core/FUniversalFunction.h"
#include "engine/runtime/core/TemplateAsset.h"
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/events/EventManager.h"
#include "engine/runtime/objects/FUIObject.h"
#include "engine/runtime/timers/Timer_Logic.h"
#include "platform/core/types/TypeRegistry.h"
#include "platform/render/assets/Texture.h"
#include "platform/scene/resources/Template.h"
#include "platform/scene/resources/TextAsset.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace Kesmer;
using namespace platform;
using testing::ElementsAre;

struct Arrow : UnitObject {
    // The history records the order of the calls, so a fresh object can be told from a used one by
    // its being empty.
    void ResetData() override { History += "reset "; }
    void Clear() override { History += "clear "; }
    // At most two returned objects are kept; a further one is destroyed.
    int GetPoolCount() const override { return 2; }

    std::string History;
};

struct Weapon : BaseAssetProperty {
    static void Describe(TypeBuilder<Weapon>& type) {
        // Makes the field known by name, so that the rows of a JSON table can fill it.
        type.Base<BaseAssetProperty>().Field("Damage", &Weapon::Damage);
    }

    std::vector<int> Damage;
};

struct Weapons : TemplateAsset<Weapons, Weapon> {
    void InitData() override { ++InitCount; }

    int InitCount = 0;
};

class Hub : public support::EngineTest {
protected:
    Hub() {
        TypeRegistry::Add<Arrow, Weapons>();
        // The object's own name differs from the resource's, which shows later whether a name came
        // from the template or from the pool.
        WriteResource("Arrow.object.json",
                      R"({"Name": "Model", "Position": [1, 2, 3], "Components": {"Arrow": {}}})");
    }
};

TEST_F(Hub, WithoutAHostWhatNeedsOneThrows) {
    ZefraManager::Install({});
    EXPECT_FALSE(ZefraManager::IsInitZefra());
    // Timers need a host and throw without one, whereas creating an object from a resource still
    // works.
    EXPECT_THROW(Timer_Logic::SetTimer({}, 1), std::logic_error);
    EXPECT_TRUE(ZefraManager::Create("Arrow"));
}

TEST_F(Hub, PathsDependOnTheirKindTheModeAndTheDevice) {
    const std::string data = DataFolder();
    EXPECT_EQ(ZefraManager::ConvertPath("UI/Main.txt", FFilePath::FP_Abs), "UI/Main.txt");
    EXPECT_EQ(ZefraManager::ConvertPath("UI/Main.txt", FFilePath::FP_Cache), data + "/UI/Main.txt");
    // Only the relative kind is turned to lower case. In this mode it leads into the editor
    // folder, on the device below into the bundle folder under the data folder.
    EXPECT_EQ(ZefraManager::ConvertPath("UI/Main.txt", FFilePath::FP_Relative),
              Host->EditorFolder / "ui/main.txt");

    RestartRuntime();
    ZefraManager::Install({.StreamingFolder = "/app.apk!/assets", .Device = DeviceKind::Android});
    EXPECT_EQ(ZefraManager::ConvertPath("UI/Main.txt", FFilePath::FP_Relative),
              data + "//FAssetbundle/ui/main.txt");
    EXPECT_EQ(ZefraManager::STREAMINGPATH(), "jar:file:///app.apk!/assets/");
}

TEST_F(Hub, TheHostIsAskedFirstButOnlyInNoPackMode) {
    WriteResource("Config/Item.txt", "built in");
    Host->NoPackObjects["Config/Item.asset"] = std::make_shared<TextAsset>("hosted");
    // Has the wrong type for a template, so the load has to pass it over and find the built-in
    // resource.
    Host->NoPackObjects["Arrow"] = std::make_shared<TextAsset>("not a template");
    EXPECT_EQ(ZefraManager::LoadAsset<TextAsset>("Config/Item")->Text(), "hosted");
    EXPECT_TRUE(ZefraManager::LoadBlueprint<Template>("Arrow"));

    Hosting.IsNoPack = false;
    // Without this the earlier mode would stay in force. Afterwards the hosted text is still
    // there, but nobody asks for it.
    Reinstall();
    EXPECT_EQ(ZefraManager::LoadAsset<TextAsset>("Config/Item")->Text(), "built in");
    EXPECT_FALSE(ZefraManager::LoadAsset<Template>("Config/Item"));
}

TEST_F(Hub, CreatedObjectsPassTheHookAndCarryALeakTag) {
    std::vector<std::string> created;
    Hosting.CreateCall = [&](SceneObject& object) { created.push_back(object.Name()); };
    Hosting.IsLeaker = true;
    Reinstall();

    EXPECT_FALSE(ZefraManager::PoolObject("Missing"));
    EXPECT_THAT(TakeErrors(), ElementsAre("没有控件Missing"));
    const Ref<UnitObject> arrow = ZefraManager::CreateObject("Arrow");
    EXPECT_THAT(created, ElementsAre("Model"));
    // The tag is a texture named after the object and its resource, so an object that is never
    // freed shows up among the live textures.
    EXPECT_EQ(Texture::Live().back()->Name(), "Model-Arrow_LEAKER__LEAKER_1");

    const std::size_t textures = Texture::Live().size();
    ZefraManager::DeletObject(arrow);
    // Destruction is completed by the step; the reference turns empty and the tag goes with it.
    Step();
    EXPECT_FALSE(arrow);
    EXPECT_EQ(Texture::Live().size(), textures - 1);
}

TEST_F(Hub, APoolKeepsObjectsUpToItsCapAndHandsEachOutOnce) {
    std::vector<Ref<Arrow>> arrows;
    for (int i = 0; i < 3; ++i) arrows.push_back(ZefraManager::PoolObject<Arrow>("Arrow"));
    // Pooled objects are named after their resource, while one created directly keeps the name
    // "Model".
    EXPECT_EQ(arrows[0]->Object().Name(), "Arrow");
    // Index 0 is given back twice. Counted twice, it would fill both places and later be handed
    // out to two owners.
    for (const int index : {0, 0, 1, 2}) ZefraManager::DeletObject(arrows[index]);
    Step();
    EXPECT_FALSE(arrows[2]);
    EXPECT_FALSE(arrows[0]->Object().ActiveSelf());
    EXPECT_EQ(arrows[0]->Object().Parent(), &ZefraManager::Engine()->Object());

    const Ref<SceneObject> quiver = SceneObject::Create("Quiver");
    // The one returned first comes out first. It waited inactive under the engine's object and now
    // gets the new parent.
    EXPECT_EQ(ZefraManager::PoolObject<Arrow>("Arrow", quiver), arrows[0]);
    EXPECT_EQ(arrows[0]->History, "clear reset ");
    EXPECT_EQ(arrows[0]->Object().Parent(), quiver);
    EXPECT_TRUE(arrows[0]->IsRunning());

    // Destroys an object while it waits in the pool. The pool must skip it and create a new one,
    // whose history is empty.
    arrows[1]->Object().Destroy();
    EXPECT_EQ(ZefraManager::PoolObject<Arrow>("Arrow")->History, "");
    EXPECT_FALSE(ZefraManager::PoolObject<FUIObject>("Arrow"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Arrow没有继承FUIObject"));
}

TEST_F(Hub, ATableIsLoadedOnceFallsBackOnItsFirstRowAndHandsOutCopies) {
    // The failure is not remembered: once the resource exists, the next call finds the table.
    EXPECT_FALSE(Weapons::instance());
    EXPECT_THAT(TakeErrors(), ElementsAre("配置表:[Weapons]未找到", "没有找到AssetData:Weapons"));

    WriteResource("f_AssetData/Weapons.asset.json", R"({"Type": "Weapons", "ProList": [
        {"Only_id": "1", "Damage": [1]}, {"Only_id": "5", "Damage": [2]}, {"Only_id": "5", "Damage": [3, 4]}]})");
    const auto table = Weapons::instance();
    // Two rows carry the id 5, and the later one wins.
    EXPECT_THAT(table->CopyProperty(5)->Damage, ElementsAre(3, 4));
    // An unknown id gives a copy of the first row along with a message, not an empty result.
    EXPECT_EQ(table->CopyProperty("axe")->Only_id, "1");
    EXPECT_THAT(TakeErrors(), ElementsAre("Weapons数据表中没有找到: id[axe]"));

    table->ResetTable();
    EXPECT_EQ(Weapons::instance(), table);
    // Resetting keeps the same table object and does not run InitData again.
    EXPECT_EQ(table->InitCount, 1);
}

TEST_F(Hub, DigestsAndDeletesFiles) {
    const std::filesystem::path folder = DataFolder() / "a";
    // A million bytes are exactly 15625 blocks of 64, so the padding falls into a block of its
    // own. The empty file consists of padding alone.
    support::WriteFile(folder / "b/million", std::string(1'000'000, 'a'));
    support::WriteFile(folder / "empty", "");
    EXPECT_EQ(ZefraManager::GetMD5HashFromFile(folder / "b/million"), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(ZefraManager::GetMD5HashFromFile(folder / "empty"), "d41d8cd98f00b204e9800998ecf8427e");

    ZefraManager::DeletFile(folder);
    // Deleting what is already gone is no error.
    ZefraManager::DeletFile(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(ZefraManager::GetMD5HashFromFile(folder / "empty"), "");
}

TEST_F(Hub, AnUntypedCallbackReceivesTypedArgumentsInOrder) {
    std::string heard;
    // Each argument is converted to its declared type before it is wrapped. Without that "arrow"
    // would arrive as a const char* and the cast to std::string would throw.
    const auto typed = FUniversalFunction::ActionHolder<int, std::string>([&](std::any count, std::any text) {
        heard = std::any_cast<std::string>(text).substr(0, std::any_cast<int>(count));
    });
    typed(2, "arrow");
    EXPECT_EQ(heard, "ar");
}

TEST_F(Hub, ManagersAreNumberedByFirstUse) {
    // Numbers start at 0 and are given on the first call of instance(), so the order of these
    // lines matters.
    EXPECT_EQ(NetworkManager::instance().DisposeOrder(), 0);
    EXPECT_EQ(EventManager::instance().DisposeOrder(), 1);
    EXPECT_EQ(EventManager::instance().GetName(), "EventManager");
}

// A chain whose head notes what the bus asks of it.
struct Chain : ToolEvent {
    explicit Chain(std::string* log) : Log(log) {}
    std::string GetName() const override { return "Hit"; }
    void Add(const std::shared_ptr<ToolEvent>&) override { *Log += "add "; }
    void Remove(const std::shared_ptr<ToolEvent>&) override { *Log += "remove "; }
    void CallBack(const Arguments&) override { *Log += "chain "; }

    std::string* Log;
};

TEST_F(Hub, TheBusCallsPlainListenersThenTheChainAndABinTakesOffOnlyItsOwn) {
    std::string log;
    EventManager& bus = EventManager::instance();
    const auto note = [&](const char* who) {
        return [&log, who](const Arguments& objs) { log += who + std::any_cast<std::string>(objs.at(0)); };
    };
    bus.AddEvent("Hit", {.mAnyEvents = note("kept"), .mTActions = std::make_shared<Chain>(&log)});
    MsgMesh bin;
    bin.mEventStorage.Add("Hit",
                          {.mAnyEvents = note("binned"), .mGetEvent = std::make_shared<ToolGetEvent>()});
    // These chains have no log, and all their noting functions write through it. The bus must
    // therefore take them in and let them go without calling Add, Remove or CallBack on them.
    bin.mEventStorage.Add("Other", {.mTActions = std::make_shared<Chain>(nullptr)});
    bin.mNetworkStorage.Add(typeid(int), std::make_shared<Chain>(nullptr));

    // An event that nobody listens to is simply ignored.
    bus.Send("Nobody");
    bus.Send("Hit", {std::string("1 ")});
    EXPECT_TRUE(bus._GetHandle("Hit")->mGetEvent);
    bin.Clear();
    // The first call has emptied the bin, so the second must not take anything more off the bus.
    bin.Clear();
    bus.Send("Hit", {std::string("2 ")});
    // The listeners run in the order they were added, and the chain comes after them. In the
    // second round only the binned listener is gone.
    EXPECT_EQ(log, "add add kept1 binned1 chain remove remove kept2 chain ");
    EXPECT_FALSE(bus._GetHandle("Hit")->mGetEvent);
}

}  // namespace
