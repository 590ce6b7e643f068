/*
 * Tests how bundles are installed, loaded, downloaded and refused. Each test describes a package,
 * and InstallAndLoad writes its shipped part to the streaming folder and its server part to a
 * local server, then has the BundleManager copy and load it. The results are read from the assets
 * found, the requests the server saw, the logs, the error count of the tracker and the files on
 * disk. Requests and logs are taken away when looked at, so the order of the expectations matters.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/resources/bundles/BundleManager.h"
#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/scene/resources/Template.h"
#include "platform/scene/resources/TextAsset.h"
#include "platform/storage/Files.h"
#include "support/engine/PackageTest.h"

namespace {

using namespace Kesmer;
using namespace support;
using namespace testing;
using platform::TextAsset;
using Delivery = Package::Delivery;
using FileData = BundleConfig::BundleFileData;

class BundleLoading : public PackageTest {
protected:
    static BundleManager& Manager() { return BundleManager::instance(); }

    // The package must be complete before this call, because later changes to it are not written
    // out. Path narrows the load to matching folders; empty means all.
    void InstallAndLoad(const std::string& path = "") {
        m_package.WriteShipped(StreamingFolder());
        m_package.WriteServer(Server.Folder());
        Manager().ConfigTime = -1;
        Finish(Manager().CopyStreamingAsset(nullptr, nullptr));
        Finish(Manager().LoadAssetBundles(path, m_tracker));
    }

    // All loads made here share m_temporary, so its list shows the order in which bundles were
    // loaded across several of them.
    platform::Routine LoadOne(const std::string& bundle, const std::string& asset, bool useLock = false) {
        return Manager().LoadAssetBundle(std::make_shared<FileData>(FileData{bundle, asset}), nullptr,
                                         useLock, m_temporary, true);
    }

    Package m_package{1};
    std::shared_ptr<LoadPercent> m_tracker = std::make_shared<LoadPercent>();
    std::shared_ptr<BundleManager::AsynData> m_temporary = std::make_shared<BundleManager::AsynData>();
};

TEST_F(BundleLoading, LoadsTheMatchingFoldersAndFindsAssetsByPathOrGatheredName) {
    m_package.AddBundle("ui/a", {{"Main.txt", "ui main"}, {"Other.json", "{}"}});
    m_package.AddBundle("ui/menus/b", {{"Main.txt", "menu main"}});
    m_package.AddBundle("ui/menus/c", {{"Second.txt", "second"}});
    m_package.AddBundle("ui/late/d", {{"Late.txt", "late"}});
    m_package.AddBundle("sound/e", {{"Beep.txt", "beep"}});
    m_package.AddBundle("top", {{"Top.txt", "top"}});
    m_package.Map.pathBundles["ui/menus"].mIsOnly = true;
    m_package.Map.pathBundles["ui/late"].mIsAsync = true;
    InstallAndLoad("UI");

    // Folders are counted, not bundles: ui and ui/menus make two, although they hold three
    // bundles. The asynchronous ui/late is left out, and sound does not match.
    EXPECT_THAT(m_tracker->GetPercent(), FieldsAre("LoadAssetBundles", "2/2", 1));
    EXPECT_EQ(TextInBundles("Ui/Main"), "ui main");
    EXPECT_EQ(TextInBundles("ui/menus/second"), "second");
    // In turn: a bare name before any gathering, a folder that was not asked for, an asynchronous
    // folder, and a name that does not exist.
    for (const char* absent : {"main", "sound/beep", "ui/late/late", "ui/nothing"})
        EXPECT_EQ(TextInBundles(absent), "<none>");
    // The asset exists but is a text, and asking for another type gives null.
    EXPECT_EQ(Manager().GetAssetObject<platform::Template>("ui/main"), nullptr);

    const std::shared_ptr<BundleManager::AssetBundleAndObject> main = Manager().GetAssetBundleData("ui/main");
    const auto bundle = main->assetBundle;
    // Loading everything again must keep the bundles that are open: the ui bundle stays the same
    // object, here reached through its other asset. The asynchronous folder still waits to be
    // loaded by name.
    Finish(Manager().LoadAssetBundles("", nullptr));
    EXPECT_EQ(Manager().GetAssetBundleData("ui/other")->assetBundle, bundle);
    EXPECT_FALSE(Manager().IsLoad("ui/late"));
    Finish(Manager()._LoadAssetBundle("UI/Late", nullptr));
    EXPECT_EQ(TextInBundles("ui/late/late"), "late");

    // Gathering makes the assets of the listed folders available by bare name, and an unknown
    // folder does no harm. Both folders have a Main, and the one in ui/menus is found.
    Host->GatheredPaths = {"UI", "ui/menus", "unknown"};
    Manager().LoadGather();
    EXPECT_EQ(TextInBundles("MAIN"), "menu main");
    EXPECT_EQ(TextInBundles("top"), "top");
    // Its folder was loaded by the full load above but is not among the gathered ones.
    EXPECT_EQ(TextInBundles("beep"), "<none>");
}

TEST_F(BundleLoading, TemplatesUseTheirDependenciesAndComeBeforeBuiltInOnes) {
    WriteResource("Boxes/Box.object.json", R"({"Name": "Built in"})");
    WriteResource("Shipped.object.json", R"({"Children": [{"Name": "Lid"}]})");
    // Closes a circle: base needs box, box needs frame, and frame needs base. Loading has to come
    // to an end all the same.
    m_package.AddBundle("parts/base", {{"Parts/Base.object.json", R"({"Include": "Shipped"})"}},
                        Delivery::BigOnDemand, {"boxes/box"});
    m_package.AddBundle("parts/frame", {{"Parts/Frame.object.json", R"({"Include": "Parts/Base"})"}},
                        Delivery::Shipped, {"parts/base"});
    m_package.AddBundle("boxes/box",
                        {{"Boxes/Box.object.json", R"({"Name": "Packed", "Include": "Parts/Frame"})"}},
                        Delivery::Shipped, {"parts/frame"});
    // A second user of parts/frame, so the shared dependencies are wanted twice, yet the server
    // must see a single request.
    m_package.AddBundle("crates/crate", {{"Crate.txt", "crate"}}, Delivery::Shipped, {"parts/frame"});
    // The folder is skipped by a full load, so its bundles come in only as dependencies of others.
    m_package.Map.pathBundles["parts"].mIsAsync = true;
    // Gives the same asset a second name, so the lookup with .object in it also finds the packed
    // template before the built-in one.
    m_package.Map.pathBundles["boxes"].fileBundles["box.object"] = {"boxes/box", "box.object"};
    InstallAndLoad();

    const auto box = ZefraManager::Create("Boxes/Box");
    EXPECT_EQ(box->Name(), "Packed");
    // The Lid comes from the built-in Shipped, through Frame and Base, so the whole chain of
    // includes has been followed.
    EXPECT_EQ(box->Children().at(0)->Name(), "Lid");
    EXPECT_EQ(ZefraManager::Create("Boxes/Box.object")->Name(), "Packed");
    EXPECT_THAT(Server.TakeRequestedNames(), ElementsAre("NETAssetbundle/parts/base"));
}

TEST_F(BundleLoading, OnlyACachedAssetSurvivesTheReleaseOfUnusedOnes) {
    m_package.AddBundle("a", {{"Kept.txt", "kept"}, {"Passing.txt", "passing"}});
    m_package.Map.pathBundles[""].fileBundles["kept"].mIsCache = true;
    InstallAndLoad();

    // Weak pointers do not keep the assets alive, so they tell whether the manager still holds
    // them.
    const std::weak_ptr<TextAsset> kept = Manager().GetAssetObject<TextAsset>("kept");
    const std::weak_ptr<TextAsset> passing = Manager().GetAssetObject<TextAsset>("passing");
    platform::AssetBundle::ReleaseUnusedAssets();
    EXPECT_TRUE(passing.expired());
    // Held until after the comparison: while the old object lives, a newly loaded one cannot be
    // given its address and pass for it.
    const auto held = Manager().GetAssetObject<TextAsset>("passing");
    platform::AssetBundle::ClearCache();
    EXPECT_NE(Manager().GetAssetObject<TextAsset>("passing"), held);
    EXPECT_EQ(Manager().GetAssetObject<TextAsset>("kept"), kept.lock());
}

TEST_F(BundleLoading, AnOnDemandBundleIsDownloadedOnlyByAnAsynchronousLoad) {
    m_package.AddBundle("net/base", {{"Base.txt", "base"}}, Delivery::OnDemand);
    m_package.AddBundle("net/map", {{"Map.txt", "map"}}, Delivery::OnDemand, {"net/base"});
    InstallAndLoad();
    EXPECT_EQ(TextInBundles("net/map"), "<none>");
    EXPECT_THAT(TakeInfos(), Contains("<color=#660000>net/map加载错误(NO Bundle)\n</color>"));
    // The failed lookup must not have asked the server for anything.
    EXPECT_THAT(Server.TakeRequests(), IsEmpty());

    // Two loads of one bundle overlap here and have to share a single download. The list of
    // requests below also shows that the dependency net/base is not fetched along with it.
    const platform::RoutineHandle other = Start(LoadOne("net/map", "map"));
    Finish(LoadOne("net/map", "map"));
    Finish(other.Join());
    EXPECT_EQ(TextInBundles("net/map"), "map");
    EXPECT_THAT(Server.TakeRequestedNames(), ElementsAre("NETAssetbundle/net/map"));
    // Once installed, the bundle counts as cached.
    EXPECT_EQ(Manager().BundleMap()->GetLoadType("net/map"), BundleConfig::LoadType::Cache);
}

TEST_F(BundleLoading, TicketLoadsRunInOrderAndOneThatIsStoppedHoldsNobodyUp) {
    m_package.AddBundle("late/slow", {{"Slow.txt", "slow"}}, Delivery::OnDemand, {"late/used"});
    for (const std::string name : {"used", "a", "b", "c"})
        m_package.AddBundle("late/" + name, {{name + ".txt", name}});
    m_package.Map.pathBundles["late"].mIsAsync = true;
    InstallAndLoad();

    Server.Misbehave("NETAssetbundle/late/slow", {.Stalls = true});
    // The first load takes the turn and keeps it while its download stalls; a, c and b queue up
    // behind it in that order.
    const auto stalled = Start(LoadOne("late/slow", "slow", true));
    const auto waiting = Start(LoadOne("late/a", "a", true));
    // The handles of this load and the next are dropped, which must not stop them.
    Start(LoadOne("late/c", "c", true));
    Start(LoadOne("late/b", "b", true));
    // Waits until the download has begun. By then the dependency has been loaded, so it is already
    // on the list.
    StepUntil([&] { return !Server.TakeRequests().empty(); });
    EXPECT_THAT(m_temporary->mTemporaryBundles, ElementsAre("late/used"));
    EXPECT_THAT(Manager().Downloads(), ElementsAre(Key("late/slow")));

    // One load is stopped while queuing and one while holding the turn. The turn has to pass over
    // the first and be given up by the second, or the load below would never finish.
    waiting.Stop();
    stalled.Stop();
    Finish(LoadOne("late/slow", "slow", true));
    // c comes before b because it was started first, a is missing because it was stopped, and the
    // new load of slow had to queue behind both.
    EXPECT_THAT(m_temporary->mTemporaryBundles, ElementsAre("late/used", "late/c", "late/b", "late/slow"));
    EXPECT_THAT(m_temporary->mTemporaryPath, Contains("late"));
    EXPECT_EQ(TextInBundles("late/slow"), "slow");
    EXPECT_THAT(Manager().Downloads(), IsEmpty());
}

TEST_F(BundleLoading, ADownloadInstallsOnlyABundleWithItsDigest) {
    m_package.AddBundle("map", {{"Map.txt", "map"}}, Delivery::OnDemand);
    std::vector<std::string> announced;
    Hosting.BundleDownCall = [&](const std::string& name) { announced.push_back(name); };
    Reinstall();
    InstallAndLoad();
    const std::string good = platform::ReadFile(Server.Folder() / "NETAssetbundle/map");
    // An older file in place, which each of the failed downloads must leave untouched.
    WriteFile(DataFolder() / "FAssetbundle/map", "old");

    const std::pair<Misbehaviour, std::string> failures[] = {
        {{.ServesWrongBytes = true}, "mapMd5码不一致"},
        {{.Status = 404}, "智能下载文件错误map:HTTP 404"},
        {{.Stalls = true}, "timed out"},
    };
    for (const auto& [how, error] : failures) {
        // Starts the error count anew, so that each failure is seen to add exactly one.
        m_tracker->Clear();
        Server.Misbehave("NETAssetbundle/map", how);
        // Only the stalling server gets a time limit of 1; without one that download would not end
        // by itself.
        Finish(Manager().BundleNetworkDown("map", m_tracker, how.Stalls ? 1 : -1, false, false));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_EQ(m_tracker->ErrorNum(), 1);
        EXPECT_EQ(Installed("FAssetbundle/map"), "old");
    }
    EXPECT_THAT(announced, IsEmpty());

    // Once from the update folder, then from the staging folder, then not at all.
    Server.TakeRequests();
    WriteFile(Server.Folder() / "UpdateBundle/map", good);
    for (const char* outcome : {"智能下载成功:map", "缓存存在,直接拷贝:map", "文件已经存在,无需下载:map"}) {
        Finish(Manager().BundleNetworkDown("map", m_tracker, -1, true, true));
        EXPECT_THAT(TakeInfos(), Contains(outcome));
        EXPECT_EQ(Installed("FAssetbundle/map"), good);
        // Removed after the first round alone, which makes the second fetch the bundle from the
        // staging folder. Its copy then stays, so the third finds it in place.
        if (std::string_view(outcome).starts_with("智能"))
            std::filesystem::remove(DataFolder() / "FAssetbundle/map");
    }
    // Three rounds, one request and one announcement: only a real download counts.
    EXPECT_THAT(Server.TakeRequestedNames(), ElementsAre("UpdateBundle/map"));
    EXPECT_THAT(announced, ElementsAre("map"));
}

TEST_F(BundleLoading, APackageMayHaveMoreBundlesThanTheUsualLimitOnOpenFiles) {
    constexpr int kLimit = 100;
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Lowers the soft limit and leaves the hard one. With 100 bundles and the files that are open
    // anyway, one open file for each bundle would not fit under it.
    limit.rlim_cur = kLimit;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    for (int i = 0; i < kLimit; ++i)
        m_package.AddBundle(std::to_string(i), {{std::to_string(i) + ".txt", "text"}});
    InstallAndLoad();
    for (int i = 0; i < kLimit; ++i) ASSERT_EQ(TextInBundles(std::to_string(i)), "text") << i;
}

TEST_F(BundleLoading, AMissingFileIsNeverPresent) {
    WriteFile(DataFolder() / "FAssetbundle/here", "bytes");
    // An empty digest asks for mere presence. With a digest given, a file whose bytes differ
    // counts as absent, as the last case shows.
    EXPECT_TRUE(Manager().CheckAndCopyFile("here", ""));
    EXPECT_FALSE(Manager().CheckAndCopyFile("missing", ""));
    EXPECT_FALSE(Manager().CheckAndCopyFile("here", Md5Of("other bytes")));
}

TEST_F(BundleLoading, ABundleMapThatNamesABundleOutsideItsFolderIsRefusedAsAWhole) {
    // A real archive lies where ../secret leads, so following that name would succeed and be
    // noticed.
    m_package.AddFile("secret", ZipOf({{"Secret.txt", "secret"}}));
    m_package.Map.pathBundles[""].fileBundles["secret"] = {"../secret", "secret"};
    m_package.AddBundle("ui/user", {{"User.txt", "user"}});
    InstallAndLoad();
    // One bad name discards the map, so ui/user cannot be found either, although its own entry is
    // in order.
    EXPECT_FALSE(Manager().BundleMap());
    EXPECT_EQ(TextInBundles("secret"), "<none>");
    EXPECT_EQ(TextInBundles("ui/user"), "<none>");
    EXPECT_THAT(TakeErrors(), ElementsAre("文件名不合法:../secret"));
}

TEST_F(BundleLoading, ABundleNameThatLeavesItsFolderIsNeitherReadNorWritten) {
    m_package.AddFile("secret", ZipOf({{"Secret.txt", "secret"}}));
    // The dependencies that name one are refused with the rest of them.
    m_package.AddBundle("ui/user", {{"User.txt", "user"}}, Delivery::Shipped, {"../../needed"});
    InstallAndLoad();
    // The bundle itself still loads. Its refused dependency costs one error in the tracker and one
    // in the log.
    EXPECT_EQ(TextInBundles("ui/user"), "user");
    EXPECT_EQ(m_tracker->ErrorNum(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("文件名不合法:../../needed"));

    // So is a name that the host gives.
    EXPECT_FALSE(Manager().BundleMap()->CreateBundleWWW("../secret"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("新版加载报错:../secret:")));

    // Taken before the two calls and compared after them, to show that neither wrote a file
    // anywhere.
    const FileSet before = AllInstalled();
    Finish(Manager().BundleNetworkDown("../secret", m_tracker, -1, false, false));
    EXPECT_FALSE(Manager().CheckAndCopyFile("../secret", ""));
    // The download adds one to the error from loading. CheckAndCopyFile is not given the tracker,
    // so its refusal shows in the log and in the returned false.
    EXPECT_EQ(m_tracker->ErrorNum(), 2);
    EXPECT_THAT(TakeErrors(), Each("文件名不合法:../secret"));
    EXPECT_TRUE(AllInstalled() == before);
}

}  // namespace
