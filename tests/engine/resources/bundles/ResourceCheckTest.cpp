/*
 * Runs the start-up check of BundleManager from end to end and judges it by the asks it raises,
 * the files it installs, the requests the server saw and the messages logged. A test builds a
 * Package, writes it out as shipped files, server files or both, and then runs the check, with the
 * fixture's Answer replying to each ask. Relaunch stands between two starts over the same data
 * folder, and a changed Hosting takes a Reinstall before the check begins. Several tests replay
 * folder states recorded while an update was running, so that a start after an interruption is
 * covered too.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/resources/bundles/BundleManager.h"
#include "engine/resources/bundles/UpdateStage.h"
#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/runtime/timers/Timer_Coroutine.h"
#include "platform/scene/Frame.h"
#include "platform/storage/Files.h"
#include "platform/storage/Md5.h"
#include "support/engine/PackageTest.h"

namespace {

using namespace Kesmer;
using namespace support;
using namespace testing;
namespace fs = std::filesystem;
using Delivery = Package::Delivery;
using LoadType = BundleConfig::LoadType;

// The same name is used for the request to the server and for the file in the data folder.
constexpr const char* kMicroZip = "MicroBundle.zip";

// Between two versions the text of data/changing.txt and the bundle ui/main differ while
// data/constant.txt stays the same, so an update has something to fetch and something to leave
// alone. The 300 dots bring data/changing.txt to 310 bytes for version 2, which lets a test cut
// the answer after 100. The type 1 of listed.txt keeps it in the list without its being installed.
Package PackageOf(int version) {
    Package package(version);
    package.AddFile("data/changing.txt", fmt::format("version {} ", version) + std::string(300, '.'));
    package.AddFile("data/constant.txt", "constant");
    package.AddFile("listed.txt", "never copied", 1);
    package.AddBundle("ui/main", {{"UI/Title.txt", fmt::format("title {}", version)}});
    return package;
}

// The padding makes the archive long enough for the tests that break the download off at 500, 2000
// or 9000 bytes.
Package WithMicroClient(Package package, bool isInBackground = false) {
    package.AddBundle("extra/art", {{"Art.txt", "art"}}, Delivery::Micro);
    package.SealMicroClient({{"padding", std::string(20'000, 'p')}});
    package.Config.IsBackDownMicro = isInBackground;
    return package;
}

// The entries of the archive are unpacked beside it, so inside/more.txt ends up as
// packs/inside/more.txt.
constexpr const char* kArchive = "packs/more.zip";

// The files in the archive of a package, as the build tool packs them.
std::string ArchiveOf(const FileSet& files, bool deflates = false) {
    return ZipOf(files, Package::kPassword, deflates);
}

// The version and the archive are given separately, so a test can put a good or a bad archive
// under the same path in a newer version.
Package WithArchive(int version, const std::string& archive) {
    Package package = PackageOf(version);
    package.AddFile(kArchive, archive, NormalFile::kArchive);
    return package;
}

// Holds what the last check told the host and how the host is to reply. StartCheck renews the asks
// and the tracker, whereas the answers stay in force over relaunches until the test changes them.
class StartUpCheck : public PackageTest {
protected:
    static BundleManager& Manager() { return BundleManager::instance(); }

    // Shipped files and server end up at the same version, so nothing is left to update. A test
    // that wants a hot update writes a newer package to the server alone afterwards.
    void Publish(const Package& package) {
        package.WriteShipped(StreamingFolder());
        package.WriteServer(Server.Folder());
    }

    // Notes each ask as "Micro/Start 1 -", with the versions of its two configurations.
    void Answer(const std::shared_ptr<StreamConfig>& last, const std::shared_ptr<StreamConfig>& next,
                const std::shared_ptr<BundleManager::AskBundle>& ask) {
        // A configuration that is not known yet shows as "-": "Configure/Start 1 -" is asked
        // before the one on the server has been read.
        const auto version = [](const auto& config) {
            return config ? std::to_string(config->versionId) : "-";
        };
        // The number of the enumerator is the index, so both arrays must keep the order of the
        // enums and need a new entry whenever an enum grows; the subscript is not checked.
        const std::string name =
            fmt::format("{}/{}", std::array{"None", "Micro", "Configure", "ResFrame"}[int(ask->a_type)],
                        std::array{"Start", "Error", "Success", "Back"}[int(ask->a_state)]);
        m_asks.push_back(fmt::format("{} {} {}", name, version(last), version(next)));
        // Kept so that a test which answered Wait can give the real answer later through SetTag.
        m_lastAsk = ask;
        // Asks without data leave the earlier value in place, so the background download can still
        // be reached after the check has gone on to other asks.
        if (ask->data) m_background = ask->data;
        using State = BundleManager::AskState;
        using Result = BundleManager::AskResult;
        // Without an entry in m_answers an error is passed over with Jump and anything else is
        // continued, which lets a check run to its end unattended.
        const Result usual = ask->a_state == State::Error ? Result::Jump : Result::Continue;
        ask->SetTag(m_answers.contains(name) ? m_answers[name] : usual);
    }

    // Gives back the check while it is still running, for tests that step through it or expect it
    // to halt. The answer is bound to this fixture, and an ask may come in any frame until the
    // check is over.
    platform::RoutineHandle StartCheck() {
        m_asks.clear();
        m_tracker = std::make_shared<LoadPercent>();
        const BundleManager::BundleAskCall answer = std::bind_front(&StartUpCheck::Answer, this);
        return Start(Manager().CopyStreamingAsset(m_tracker, answer));
    }

    void Check() { Finish(StartCheck().Join()); }

    // The requests made so far are thrown away first, so what a test reads from the server
    // afterwards belongs to this check.
    void RelaunchAndCheck() {
        Relaunch();
        Server.TakeRequests();
        Check();
    }

    // Passes when the check logs a matching error and then neither ends nor reports itself
    // complete. The errors are gathered over the frames, since the expected one may come after
    // others.
    void ExpectHalt(const platform::RoutineHandle& check, const Matcher<std::string>& error) {
        std::vector<std::string> errors;
        StepUntil([&] {
            std::ranges::copy(TakeErrors(), std::back_inserter(errors));
            return Matches(Contains(error))(errors);
        });
        // Steps on well past the error, because a check that was merely slow to end would still be
        // running right after it.
        StepSeconds(30, 0.3);
        EXPECT_TRUE(check.IsRunning());
        EXPECT_FALSE(Manager()._isLoadComplete);
    }

    static std::string Loaded(const std::string& pathName) {
        Finish(Manager().LoadAssetBundles("", nullptr));
        return TextInBundles(pathName);
    }

    // Read from the saved record and not from the manager, so it shows what the next start will
    // find.
    static BundleManager::ZefraApp Launches() {
        ZefraApp record;
        record.ReadFile();
        return record;
    }

    std::string Served(const std::string& name) const { return platform::ReadFile(Server.Folder() / name); }

    // The key is type and state without the versions, such as "Micro/Error", so an answer holds
    // for every ask of that kind.
    std::map<std::string, AskResult> m_answers;
    std::vector<std::string> m_asks;
    std::shared_ptr<AskBundle> m_lastAsk;
    std::shared_ptr<BundleManager::BackStreamDown> m_background;
    // Belongs to the latest StartCheck, so its error count and percentage do not include earlier
    // checks.
    std::shared_ptr<LoadPercent> m_tracker;
};

TEST_F(StartUpCheck, TheFirstRunCopiesTheShippedFilesAndLaterRunsCopyNothing) {
    // Together with the line in PackageOf, data/constant.txt is now listed twice; it must still be
    // installed once and intact.
    Package package = PackageOf(1);
    package.AddFile("packs/more.zip", ZipOf({{"inside/more.txt", "more"}}, Package::kPassword),
                    NormalFile::kArchive);
    package.AddFile("data/constant.txt", "constant");
    Publish(package);
    Check();

    // The server has the same version, so the configuration is compared and no ResFrame ask
    // follows.
    EXPECT_THAT(m_asks, ElementsAre("None/Start 1 1", "Configure/Start 1 -", "Configure/Success 1 1",
                                    "None/Success 1 1"));
    // The listing is complete: listed.txt and packs/more.zip itself must not appear. The
    // configuration in force is stored as FStreamingAssets_Loca, byte for byte as the server has
    // it.
    EXPECT_THAT(AllInstalled(),
                ElementsAre(Key("FAssetbundle/Cache_File"), Key("FAssetbundle/FAssetbundle"),
                            Key("FAssetbundle/MyAssetbundleConfig"), Key("FAssetbundle/ui/main"),
                            Pair("FStreamingAssets_Loca", Served("FStreamingAssets")), Key("Zefra/_ZefraApp"),
                            Key("data/changing.txt"), Pair("data/constant.txt", "constant"),
                            Pair("packs/inside/more.txt", "more")));
    EXPECT_TRUE(Manager()._isLoadComplete);
    EXPECT_FLOAT_EQ(m_tracker->GetPercent().pre, 1);
    EXPECT_EQ(Loaded("UI/Title"), "title 1");

    // Without a relaunch the manager is already complete, so it goes straight to the final ask.
    Check();
    EXPECT_THAT(m_asks, ElementsAre("None/Success 1 1"));

    // The start goes by the recorded version and does not look for each file, so a plain file
    // deleted by hand is not put back. Installed gives an empty text for a missing file.
    fs::remove(DataFolder() / "data/constant.txt");
    RelaunchAndCheck();
    EXPECT_EQ(Installed("data/constant.txt"), "");
    // Three checks have run with one relaunch among them, so the check without a relaunch is
    // counted as well.
    EXPECT_EQ(Launches().appTimes, 3);
}

// The shipped version 1 is installed first and updated to 2 within the same check. The next start
// must then keep 2, although the shipped files are still at 1.
TEST_F(StartUpCheck, AHotUpdateFetchesOnlyWhatChangedAndStaysInForce) {
    Publish(PackageOf(1));
    PackageOf(2).WriteServer(Server.Folder());
    Check();

    EXPECT_THAT(m_asks, ElementsAre("None/Start 1 1", "Configure/Start 1 -", "Configure/Success 1 2",
                                    "ResFrame/Start 1 2", "None/Success 2 2"));
    // data/constant.txt is not requested, as it is the same in both versions. The order is left
    // open because downloads may run side by side.
    EXPECT_THAT(Server.TakeRequestedNames(),
                UnorderedElementsAre("FStreamingAssets", "data/changing.txt", "FAssetbundle/ui/main",
                                     "FAssetbundle/MyAssetbundleConfig"));
    // The bundle was built with UI/Title.txt, so this also shows that the lookup ignores case and
    // does without the extension.
    EXPECT_EQ(Loaded("ui/title"), "title 2");

    RelaunchAndCheck();
    // In the first ask the shipped version 1 comes before the installed version 2; the later asks
    // go on from 2.
    EXPECT_THAT(m_asks, ElementsAre("None/Start 1 2", "Configure/Start 2 -", "Configure/Success 2 2",
                                    "None/Success 2 2"));
    EXPECT_EQ(Loaded("ui/title"), "title 2");
}

// Bundles and the record of on-demand downloads belong to the package they came with. A newer
// package must drop both and tell the host once through NewPackCall.
TEST_F(StartUpCheck, ANewPackageOverAnOldOneClearsTheBundles) {
    Publish(PackageOf(2));
    Check();
    // No configuration lists this file, so it can disappear only by the folder being cleared.
    WriteFile(DataFolder() / "FAssetbundle/left over", "old");
    BundleManager::DynamicDown downloads;
    downloads.DownFiles = {"old"};
    downloads.SaveFile();

    Publish(PackageOf(3));
    Relaunch();
    int calls = 0;
    Hosting.NewPackCall = [&] { ++calls; };
    Reinstall();
    Check();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_asks.front(), "None/Start 3 3");
    EXPECT_EQ(Installed("FAssetbundle/left over"), "");
    EXPECT_THAT(Installed("data/changing.txt"), StartsWith("version 3"));
    // Reading must succeed: the record is still there after the change of package, but its list is
    // empty.
    EXPECT_TRUE(downloads.ReadFile());
    EXPECT_THAT(downloads.DownFiles, IsEmpty());
}

// Nothing is published here, so the check has no version to start from. It must end with a message
// instead of hanging, and without asking the host anything.
TEST_F(StartUpCheck, WithoutAShippedConfigurationItEndsIncomplete) {
    Check();
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Streamingpath目录缺少配置文件")));
    EXPECT_THAT(m_asks, IsEmpty());
    EXPECT_FALSE(Manager()._isLoadComplete);
}

// The shipped copy fails for one file while a newer version waits on the server. With no version
// in force there is nothing to update from, so no ResFrame ask comes even though the server's
// version 2 was read.
TEST_F(StartUpCheck, AFailedFirstCopyIsNotRecordedAndGetsNoUpdate) {
    Publish(PackageOf(1));
    PackageOf(2).WriteServer(Server.Folder());
    fs::remove(StreamingFolder() / "FAssetbundle/MyAssetbundleConfig");
    Check();

    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("FAssetbundle/MyAssetbundleConfig拷贝错误(Bundle)\n"),
                                          "下载,拷贝文件出错了"));
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("文件加载失败,只能运行不打包模式")));
    EXPECT_THAT(m_asks, ElementsAre("None/Start 1 1", "Configure/Start - -", "Configure/Success - 2",
                                    "None/Success 1 1"));
    // Without this file the next start does not take the incomplete copy for an installed version.
    EXPECT_EQ(Installed("FStreamingAssets_Loca"), "");
    EXPECT_EQ(Loaded("ui/title"), "<none>");
}

TEST_F(StartUpCheck, TheServerIsLeftAloneWhenAnAnswerOrASettingSaysSo) {
    Publish(PackageOf(1));
    PackageOf(2).WriteServer(Server.Folder());
    // Asks counts the stages passed. A ConfigTime of -1 leaves the first and last ask, 2 in all; a
    // Jump at Configure/Start adds that one ask, making 3. A Jump at ResFrame/Start comes after
    // the server's configuration was read, hence 5 asks and 1 request.
    const struct {
        std::function<void()> Arrange;
        std::size_t Asks;
        std::size_t Requests;
    } cases[] = {
        {[&] { Manager().ConfigTime = -1; }, 2, 0},
        {[&] { m_answers["Configure/Start"] = AskResult::Jump; }, 3, 0},
        {[&] { Hosting.ServerAddress = ""; }, 3, 0},
        {[&] { Hosting.IsNoPack = true; }, 3, 0},
        {[&] { m_answers["ResFrame/Start"] = AskResult::Jump; }, 5, 1},
    };
    for (const auto& each : cases) {
        // Relaunch comes before Arrange so that each case starts from the usual settings: the last
        // one expects a request again although an earlier one emptied the server address.
        Relaunch();
        m_answers.clear();
        each.Arrange();
        Reinstall();
        Check();
        EXPECT_THAT(m_asks, AllOf(SizeIs(each.Asks), Contains("None/Success 1 1")));
        EXPECT_THAT(Server.TakeRequests(), SizeIs(each.Requests));
    }
}

// Runs without a tracker and without an answer function, so the manager has to reply to its own
// asks. Whatever goes wrong with the server, version 1 must come into force.
TEST_F(StartUpCheck, TheDefaultAnswersDoWithoutAServerThatFails) {
    Publish(PackageOf(1));
    PackageOf(2).WriteServer(Server.Folder());
    // A sign-in page arrives as a complete answer but is no configuration, so this case fails on
    // reading the content and not on the connection.
    WriteFile(Server.Folder() / "portal", "<html>Please sign in to this network</html>");
    const std::pair<Misbehaviour, std::string> cases[] = {
        {{.Status = 404}, "FStreamingAssets:网络连接失败-HTTP 404"},
        {{.DropsAt = 50}, ":网络连接失败-"},
        {{.Stalls = true}, "timed out"},
        {{.RedirectsTo = Server.Address() + "portal"}, ":文件加载失败:"},
    };
    for (const auto& [how, error] : cases) {
        Relaunch();
        // A stalled answer ends only by the time limit, so that case gets one short enough to run
        // into.
        Manager().ConfigTime = how.Stalls ? 1 : 0;
        Server.Misbehave("FStreamingAssets", how);
        Finish(Manager().CopyStreamingAsset(nullptr, nullptr));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_THAT(TakeInfos(),
                    IsSupersetOf({"Start-None_Wait", "Error-Configure_Wait", "Success-None_Wait"}));
        EXPECT_EQ(Manager().ConfigInForce()->versionId, 1);
    }
}

TEST_F(StartUpCheck, AnAskHoldsItUntilAnsweredAndQuitHoldsItForEver) {
    Publish(PackageOf(1));
    Server.Misbehave("FStreamingAssets", {.Status = 500});
    // Wait leaves the check standing at the error until the test answers, and Quit asks the frame
    // loop to stop without letting the check go on.
    m_answers = {{"Configure/Error", AskResult::Wait}, {"Configure/Success", AskResult::Quit}};
    const platform::RoutineHandle check = StartCheck();
    ExpectHalt(check, HasSubstr("HTTP 500"));
    EXPECT_EQ(m_asks.back(), "Configure/Error 1 -");
    // One request shows that the check does not try again by itself while the ask is open.
    EXPECT_THAT(Server.TakeRequests(), SizeIs(1));

    // The server fails one request only, so the repeat brought on by this answer succeeds and
    // leads to the ask that is answered with Quit.
    m_lastAsk->SetTag(AskResult::Continue);
    StepUntil(&platform::Frame::IsQuitRequested);
    Step(100);
    EXPECT_EQ(m_asks.back(), "Configure/Success 1 1");
    EXPECT_TRUE(check.IsRunning());
}

// Goes through the ways a download can fail, each time with a second file whose bytes do not match
// its digest. The usual answer to the error is Jump, so the check ends with version 1 in force and
// its files unchanged.
TEST_F(StartUpCheck, OnlyAVerifiedFileReplacesTheInstalledOne) {
    Publish(PackageOf(1));
    Check();
    const FileSet before = InstalledVersion();
    PackageOf(2).WriteServer(Server.Folder());
    const std::pair<Misbehaviour, std::string> cases[] = {
        {{.Status = 404}, "data/changing.txt拷贝错误(Bundle)\nHTTP 404"},
        {{.Status = 416}, "HTTP 416"},
        {{.Status = 500}, "HTTP 500"},
        {{.DropsAt = 100}, "data/changing.txt拷贝错误(Bundle)\n"},
        {{.ServesWrongBytes = true}, "data/changing.txt:MD5码错误"},
    };
    for (const auto& [how, error] : cases) {
        SCOPED_TRACE(error);
        Relaunch();
        // One job at a time, so that the second bad file is tested after the first has failed.
        Manager().MaxThread = 1;
        Server.Misbehave("data/changing.txt", how);
        Server.Misbehave("FAssetbundle/ui/main", {.ServesWrongBytes = true});
        Check();

        // The second file has an error of its own, which shows that the first failure does not
        // stop the remaining downloads; the summary comes last.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr(error), "FAssetbundle/ui/main:MD5码错误", "下载,拷贝文件出错了"));
        EXPECT_THAT(m_asks, IsSupersetOf({"ResFrame/Error 1 2", "None/Success 1 1"}));
        // An equal number of files means that nothing half fetched was added to the version.
        EXPECT_THAT(InstalledVersion(), SizeIs(before.size()));
        for (const char* name : {"data/changing.txt", "FAssetbundle/ui/main", "FStreamingAssets_Loca"}) {
            EXPECT_EQ(Installed(name), before.at(name)) << name;
        }
    }

    // Continue repeats the update instead of passing over it. The file fails twice, each round
    // logs its own error and the summary, 4 in all, and the third round succeeds.
    m_answers["ResFrame/Error"] = AskResult::Continue;
    Server.Misbehave("data/changing.txt", {.Status = 500}, 2);
    RelaunchAndCheck();
    EXPECT_THAT(TakeErrors(), SizeIs(4));
    // The errors of the failed rounds must not remain in the count once a round has succeeded.
    EXPECT_EQ(m_tracker->ErrorNum(), 0);
    EXPECT_EQ(Installed("data/changing.txt"), Served("data/changing.txt"));
    EXPECT_EQ(Installed("FStreamingAssets_Loca"), Served("FStreamingAssets"));
}

TEST_F(StartUpCheck, AServerConfigurationThatPointsOutOfTheFolderIsRefusedAndWritesNothing) {
    Publish(PackageOf(1));
    Check();
    const TemporaryFolder outside;
    // Leads out of the data folder and into the other temporary one, provided that both have the
    // same parent folder.
    const std::string up = "../" + outside.Path().filename().string();
    // The path out is placed in the name, behind a folder that seems harmless, with backslashes,
    // as an absolute path, in the folder field and in the digest of an archive. Dropping the first
    // 3 characters of up removes its "../" so that the backslash form can be put in front.
    const NormalFile cases[] = {
        {"", up + "/file", NormalFile::kPlain, "ab"},
        {"", "data/../" + up + "/file", NormalFile::kPlain, "ab"},
        {"", "..\\" + up.substr(3) + "\\folder\\file", NormalFile::kPlain, "ab"},
        {"", outside.Path() / "file", NormalFile::kPlain, "ab"},
        {up + "/folder", "file", NormalFile::kPlain, "ab"},
        {"", "file.zip", NormalFile::kArchive, "/../" + up + "/digest"},
    };
    for (const NormalFile& file : cases) {
        SCOPED_TRACE(file.fileName);
        Package package = PackageOf(2);
        package.Config.fileDatas.push_back(file);
        package.WriteServer(Server.Folder());
        RelaunchAndCheck();

        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("不合法")));
        EXPECT_THAT(m_tracker->ErrorDec(), HasSubstr("不合法"));
        EXPECT_THAT(m_asks, Contains("Configure/Error 1 -"));
        EXPECT_EQ(Manager().ConfigInForce()->versionId, 1);
        // The refusal comes before any file of the new version is requested, and the whole
        // configuration is turned down, not just the one entry.
        EXPECT_THAT(Server.TakeRequestedNames(), ElementsAre("FStreamingAssets"));
        EXPECT_TRUE(fs::is_empty(outside.Path()));
    }
}

TEST_F(StartUpCheck, AnInstalledConfigurationThatPointsOutOfTheFolderIsRefusedAndTheShippedOneCopied) {
    Publish(PackageOf(1));
    Check();
    // Has the same version as the shipped package, so an equal number must not be enough to accept
    // the installed configuration.
    Package hostile = PackageOf(1);
    hostile.Config.fileDatas.push_back({"", "../file", NormalFile::kPlain, "ab"});
    // The package is written here just to obtain its configuration file; the server's own folder
    // stays as it was.
    const TemporaryFolder written;
    hostile.WriteServer(written.Path());
    fs::copy_file(written.Path() / "FStreamingAssets", DataFolder() / "FStreamingAssets_Loca",
                  fs::copy_options::overwrite_existing);

    RelaunchAndCheck();
    EXPECT_THAT(TakeErrors(), ElementsAre("文件名不合法:../file"));
    EXPECT_EQ(Installed("FStreamingAssets_Loca"), Served("FStreamingAssets"));
    EXPECT_EQ(Installed("data/constant.txt"), "constant");
}

// Records the data folder after every frame in which it changed and then starts anew from each of
// those states. Every start must arrive at the same files as the run that was not interrupted.
TEST_F(StartUpCheck, AnUpdateStoppedAtAnyFrameIsCompletedByTheNextStart) {
    Publish(PackageOf(1));
    Check();
    // A new package over the old one, its micro client, and a hot update with an archive in it.
    const Package shipped = WithMicroClient(PackageOf(2));
    shipped.WriteShipped(StreamingFolder());
    Package newest = shipped;
    // The configuration and the bundle map each carry the version and are raised together.
    newest.Config.versionId = newest.Map.versionId = 3;
    newest.AddBundle("ui/news", {{"News.txt", "news"}});
    newest.AddFile("more.zip", ZipOf({{"a.txt", "a"}, {"b.txt", "b"}}, Package::kPassword),
                   NormalFile::kArchive);
    newest.WriteServer(Server.Folder());
    // The broken download adds states in which the archive is only partly there.
    Server.Misbehave(kMicroZip, {.DropsAt = 9000});

    // A crash leaves the folder as some frame left it.
    Relaunch();
    std::vector<FileSet> crashes{AllInstalled()};
    const platform::RoutineHandle check = StartCheck();
    StepUntil([&] {
        if (FileSet now = AllInstalled(); now != crashes.back()) crashes.push_back(std::move(now));
        return !check.IsRunning();
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("FDownloder下载失败:(9000)")));
    EXPECT_EQ(Loaded("ui/news") + Loaded("extra/art") + Installed("b.txt"), "newsartb");
    // The launch record changes with every start, so it is left out of the comparison here and
    // below.
    FileSet complete = crashes.back();
    complete.erase("Zefra/_ZefraApp");

    // Makes sure that enough states were seen, as the loop would otherwise pass without testing
    // much.
    ASSERT_GT(crashes.size(), 10u);
    for (const FileSet& crash : crashes) {
        fs::remove_all(DataFolder());
        for (const auto& [name, bytes] : crash) WriteFile(DataFolder() / name, bytes);
        RelaunchAndCheck();
        FileSet files = AllInstalled();
        files.erase("Zefra/_ZefraApp");
        // The loop variable must stay a reference: the difference of addresses gives the index of
        // the state.
        EXPECT_TRUE(files == complete) << "after state " << &crash - crashes.data();
        EXPECT_EQ(Launches().microMD5, shipped.Config.microMD5);
    }
}

TEST_F(StartUpCheck, TheMicroClientIsInstalledOnceAndAgainFromItsArchiveForANewPackage) {
    Package package = WithMicroClient(PackageOf(1));
    Publish(package);
    Check();
    EXPECT_THAT(m_asks, IsSupersetOf({"Micro/Start 1 1", "Micro/Success 1 1"}));
    EXPECT_EQ(Launches().microMD5, package.Config.microMD5);
    EXPECT_EQ(Loaded("extra/art"), "art");

    // The digest in the launch record matches the package, so the micro client is not offered
    // again.
    RelaunchAndCheck();
    EXPECT_THAT(m_asks, Not(Contains(StartsWith("Micro"))));

    package.Config.versionId = 2;
    package.Config.IsBackDownMicro = true;
    Publish(package);
    RelaunchAndCheck();
    // The new package cleared the bundles, but the archive is still in the data folder. It is
    // unpacked again without a start ask or a download, even though the package now allows the
    // background.
    EXPECT_THAT(m_asks, AllOf(Contains("Micro/Success 2 2"), Not(Contains("Micro/Start 2 2"))));
    EXPECT_THAT(Server.TakeRequestedNames(), ElementsAre("FStreamingAssets"));
    EXPECT_EQ(Loaded("extra/art"), "art");
    EXPECT_THAT(TakeInfos(), Not(Contains(HasSubstr(Package::kPassword))));
}

TEST_F(StartUpCheck, AnArchiveIsTriedForAsLongAsItMakesHeadway) {
    Publish(WithMicroClient(PackageOf(1)));
    m_answers["Micro/Error"] = AskResult::Wait;
    // Counts the requests for the archive up to the third ask, which tells how the download ended.
    // The data folder is emptied first so that no part of an earlier archive helps, and the server
    // behaves again before the next count.
    const auto countTries = [&] {
        fs::remove_all(DataFolder());
        Relaunch();
        StartCheck();
        StepUntil([&] { return m_asks.size() > 2; });
        TakeErrors();
        Server.Behave();
        return std::ranges::count(Server.TakeRequestedNames(), kMicroZip);
    };

    // Broken off after 500 bytes each time, the download is given up after 4 requests; broken off
    // after 2000, it gets 21.
    Server.Misbehave(kMicroZip, {.DropsAt = 500}, TestServer::kAlways);
    EXPECT_EQ(countTries(), 4);
    EXPECT_THAT(m_tracker->ErrorDec(), "\nFDownloder下载失败\n下载,拷贝文件出错了");

    Server.Misbehave(kMicroZip, {.DropsAt = 2000}, TestServer::kAlways);
    EXPECT_EQ(countTries(), 21);
    EXPECT_EQ(m_asks.back(), "Micro/Error 1 1");

    // Each call covers one request, and the calls are used up in order. Every break comes 100
    // bytes later than the one before, so 30 failures do not end the attempt and request 31 brings
    // the whole archive.
    for (int i = 0; i < 30; ++i) Server.Misbehave(kMicroZip, {.DropsAt = 2000 + i * 100});
    EXPECT_EQ(countTries(), 31);
    EXPECT_THAT(m_asks, Contains("Micro/Success 1 1"));
}

TEST_F(StartUpCheck, TheProgressLineShowsSizesInMegabytes) {
    Package package = PackageOf(1);
    package.SealMicroClient({{"padding", std::string(20 << 20, 'p')}});
    Publish(package);
    // The first answer stops a little past 5 MiB and the next one stalls, which holds the display
    // at 5.0 of 20.1, or 25%, long enough to be read. A megabyte is 1 << 20 bytes here.
    Server.Misbehave(kMicroZip, {.DropsAt = (5 << 20) + 1000});
    Server.Misbehave(kMicroZip, {.Stalls = true});
    StartCheck();
    StepUntil([&] { return !TakeErrors().empty(); });
    StepSeconds(4);
    EXPECT_THAT(m_tracker->GetPercent(),
                FieldsAre("DownloadPack", "(5.0/20.1M)25%", FloatNear(0.25f, 0.001f)));
}

TEST_F(StartUpCheck, AMicroClientWithWrongBytesIsFetchedAnewOrHaltsIt) {
    Publish(WithMicroClient(PackageOf(1)));
    // Two bad answers, one for each of the two checks below; the second check then gets a good
    // archive when it asks again.
    Server.Misbehave(kMicroZip, {.ServesWrongBytes = true}, 2);
    // The usual answer to Micro/Error is Jump, but a micro client in the foreground is required,
    // so the check halts instead of going on without it.
    ExpectHalt(StartCheck(), "微端存在，但是下载失败,无法进入");
    // The archive with the wrong digest is removed too, so the next start has to fetch it anew.
    EXPECT_THAT(AllInstalled(), IsEmpty());

    m_answers["Micro/Error"] = AskResult::Continue;
    RelaunchAndCheck();
    EXPECT_THAT(TakeErrors(), ElementsAre("MicroBundle.zip:MD5码错误", "下载,拷贝文件出错了"));
    EXPECT_EQ(Loaded("extra/art"), "art");
}

TEST_F(StartUpCheck, AMicroClientThatCannotBeHadOrUnzippedHaltsIt) {
    Publish(WithMicroClient(PackageOf(1)));
    Hosting.ServerAddress = "";
    Reinstall();
    ExpectHalt(StartCheck(), "微端存在，但是下载失败,无法进入");

    Relaunch();
    Hosting.ArchivePassword = "7654321";
    Reinstall();
    // The message has to name the archive but must not give away the password that was tried.
    ExpectHalt(StartCheck(), AllOf(HasSubstr(kMicroZip), Not(HasSubstr("7654321"))));
    EXPECT_THAT(InstalledVersion(), IsEmpty());

    Relaunch();
    Package hostile = PackageOf(1);
    // The first entry is acceptable, so the check below also shows that nothing of an archive is
    // installed when a later entry is refused.
    hostile.SealMicroClient({{"harmless", "1"}, {"z/../../escaped", "2"}});
    Publish(hostile);
    ExpectHalt(StartCheck(), HasSubstr("z/../../escaped"));
    EXPECT_EQ(m_tracker->ErrorNum(), 1);
    EXPECT_THAT(InstalledVersion(), IsEmpty());
}

// With Wait as the answer to Micro/Back the check itself still finishes, while the download stays
// paused until the host releases its timer.
TEST_F(StartUpCheck, ABackgroundMicroClientWaitsForTheHostAndThenRepairsTheBundles) {
    const Package package = WithMicroClient(PackageOf(1), true);
    Publish(package);
    m_answers["Micro/Back"] = AskResult::Wait;
    // Plays the part of the host: sets the callback, releases the timer and steps until the job is
    // over. The callback is due exactly once, after a failure as well as after a success.
    const auto runInBackground = [&] {
        int calls = 0;
        m_background->mCallBack = [&] { ++calls; };
        m_background->timer->PauseTimer(false);
        StepUntil([&] { return m_background->IsOver; });
        EXPECT_EQ(calls, 1);
    };

    // Four failures use up the tries of the first job, so the second one meets a working server.
    Server.Misbehave(kMicroZip, {.Status = 500}, 4);
    Check();
    runInBackground();
    EXPECT_THAT(TakeErrors(), Contains("微端异步下载失败：\nFDownloder下载失败\n下载,拷贝文件出错了"));
    // The digest is recorded only after success; an empty one makes the next start offer the
    // download again.
    EXPECT_EQ(Launches().microMD5, "");

    RelaunchAndCheck();
    EXPECT_THAT(m_asks, IsSupersetOf({"Micro/Start 1 1", "Micro/Back 1 1", "None/Success 1 1"}));
    EXPECT_EQ(Loaded("extra/art"), "<none>");
    // The path is gathered while its bundle is still missing, so that the repair has to make "art"
    // available under it afterwards.
    Host->GatheredPaths = {"Extra"};
    Manager().LoadGather();
    EXPECT_THAT(Server.TakeRequestedNames(), ElementsAre("FStreamingAssets"));

    runInBackground();
    EXPECT_EQ(m_background->loadPercent->GetPercent().key, "RepairBundle");
    // Read without loading again: the job itself must have brought the new bundle into those
    // already loaded.
    EXPECT_EQ(TextInBundles("extra/art"), "art");
    EXPECT_EQ(TextInBundles("art"), "art");
    EXPECT_EQ(Launches().microMD5, package.Config.microMD5);
}

// The micro client was installed once, then cleared by a new package, and its archive is gone as
// well. The offer has to come at both launches, so the first one must not mark it as done.
TEST_F(StartUpCheck, ABackgroundMicroClientThatANewPackageClearedIsOfferedUntilItIsBack) {
    Package package = WithMicroClient(PackageOf(1));
    Publish(package);
    Check();
    fs::remove(DataFolder() / kMicroZip);
    package.Config.versionId = 2;
    package.Config.IsBackDownMicro = true;
    Publish(package);
    for (int launch = 0; launch < 2; ++launch) {
        RelaunchAndCheck();
        EXPECT_THAT(m_asks, Contains("Micro/Back 2 2"));
    }
}

TEST_F(StartUpCheck, OnDemandBundlesAreTestedUpToTheFirstThatIsMissing) {
    Package package = PackageOf(1);
    // Only "missing" and "untested" stay Net: the test of files stops at the first that is not
    // there, so "untested" is not reached although its file is in place. "staged" is moved over
    // from NetDown, and "recorded" counts as Cache by the record alone. The order of the names
    // therefore matters.
    for (const std::string name : {"here", "staged", "missing", "untested", "recorded"}) {
        package.AddBundle(name, {{name + ".txt", name}}, Delivery::OnDemand);
    }
    Publish(package);
    WriteFile(DataFolder() / "FAssetbundle/here", Served("NETAssetbundle/here"));
    WriteFile(DataFolder() / "NetDown/staged", Served("NETAssetbundle/staged"));
    WriteFile(DataFolder() / "FAssetbundle/untested", Served("NETAssetbundle/untested"));
    DynamicDown record;
    // Same version as the package, so the record belongs to it and is not dropped as that of an
    // older one.
    record.VersionId = 1;
    record.DownFiles = {"recorded"};
    record.SaveFile();
    Check();

    std::vector<LoadType> types;
    for (const std::string& name : package.Config.NetConfig->Files)
        types.push_back(Manager().BundleMap()->GetLoadType(name));
    EXPECT_THAT(types,
                ElementsAre(LoadType::Cache, LoadType::Cache, LoadType::Net, LoadType::Net, LoadType::Cache));
    EXPECT_EQ(Installed("FAssetbundle/staged"), Served("NETAssetbundle/staged"));
}

TEST_F(StartUpCheck, ANewerOnDemandListAcceptsOnlyBundlesThatAreThereWithTheirDigest) {
    NetFileConfig list;
    // Higher than the version of the package, so this list is the one that counts.
    list.VersionId = 2;
    for (const std::string name : {"good", "stale", "missing"}) {
        // The digest is that of the name itself, so a file is accepted when its content is its own
        // name: "good" is, while "stale" holds another text.
        list.StreamFiles.push_back({.fileName = "FAssetbundle/" + name, .md5 = Md5Of(name)});
    }
    Package package = PackageOf(1);
    package.AddFile("FAssetbundle/NET_File", ContainerOf(list));
    package.AddFile("FAssetbundle/good", "good");
    package.AddFile("FAssetbundle/stale", "something else");
    Publish(package);
    Check();

    EXPECT_EQ(Manager().BundleMap()->GetLoadType("good"), LoadType::Cache);
    EXPECT_EQ(Manager().BundleMap()->GetLoadType("missing"), LoadType::Stream);
    EXPECT_THAT(Manager().UpdateNetConfig(), ElementsAre("stale", "missing"));
    // Gives the digest from the list and not that of the file on disk, which is different here.
    EXPECT_EQ(Manager().GetFileMd5("FAssetbundle/stale"), Md5Of("stale"));
}

TEST_F(StartUpCheck, WhatTheFileSystemRefusesDoesNotKeepItFromFinishing) {
    Publish(PackageOf(1));
    Check();
    Package package = PackageOf(2);
    package.AddBundle("data/staged", {{"Staged.txt", "staged"}}, Delivery::OnDemand);
    NetFileConfig list;
    list.VersionId = 3;
    // A name of 300 characters is longer than common file systems allow, so even looking for the
    // file fails. No error is expected for it below.
    list.StreamFiles.push_back({.fileName = std::string(300, 'n'), .md5 = "ab"});
    package.AddFile("FAssetbundle/NET_File", ContainerOf(list));
    // Each stands where a file or folder is to be written.
    package.AddFile("FAssetbundle/data", "no folder");
    // Writing a file below this path makes _DynamicDown a folder, so the record can no longer be
    // saved there.
    WriteFile(DataFolder() / "Zefra/_DynamicDown/no file", "");
    Publish(package);
    WriteFile(DataFolder() / "NetDown/data/staged", Served("NETAssetbundle/data/staged"));
    RelaunchAndCheck();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("_DynamicDown"), HasSubstr("FAssetbundle/data")));
    // The plain file FAssetbundle/data prevents the folder for data/staged, so the bundle cannot
    // be moved in and remains one to be downloaded.
    EXPECT_EQ(Manager().BundleMap()->GetLoadType("data/staged"), LoadType::Net);
    EXPECT_TRUE(Manager()._isLoadComplete);
}

TEST_F(StartUpCheck, AnArchiveThatWouldUnpackFarBeyondItsSizeIsRefusedAndTheOldVersionStays) {
    Publish(WithArchive(1, ArchiveOf({{"a.txt", "a 1"}})));
    Check();
    const FileSet before = InstalledVersion();
    // 3 MiB in 3 KB.
    const std::string manyZeros(3 << 20, '\0');
    const std::string zeros = ArchiveOf({{"a.txt", "a 2"}, {"zeros", manyZeros}}, true);
    // Serves as a ratio that is never reached, and as an amount to keep free that leaves 0 bytes
    // for unpacking. With it the later cases get past the first limit and meet their own.
    constexpr std::int64_t kUnbounded = std::int64_t{1} << 50;
    const struct {
        std::string Archive;
        std::function<void(HostSetup&)> Arrange;
        std::string Error;
    } cases[] = {
        {zeros, [](HostSetup&) {}, "packs/more.zip:解压后有3145731字节,超过压缩包大小的倍数上限"},
        {zeros,
         [](HostSetup& setup) {
             setup.MostUnpackedRatio = kUnbounded;
             setup.MostUnpackedBytes = 2 << 20;
         },
         "packs/more.zip:解压后有3145731字节,超过上限2097152字节"},
        {zeros,
         [](HostSetup& setup) {
             setup.MostUnpackedRatio = kUnbounded;
             setup.KeptFreeBytes = kUnbounded;
         },
         "packs/more.zip:解压后有3145731字节,超过磁盘剩余空间0字节"},
        {WithStatedSize(ArchiveOf({{"zeros", manyZeros}}, true), 1000), [](HostSetup&) {},
         "zeros: inflates past its stated size of 1000 bytes"},
    };
    for (const auto& [archive, arrange, error] : cases) {
        SCOPED_TRACE(error);
        WithArchive(2, archive).WriteServer(Server.Folder());
        Relaunch();
        arrange(Hosting);
        Reinstall();
        ExpectHalt(StartCheck(), AllOf(HasSubstr(kArchive), HasSubstr(error)));
        EXPECT_TRUE(InstalledVersion() == before);
        // Looks for remains of the 3 MiB entry anywhere in the data folder, also outside the files
        // of the version.
        for (const auto& [name, bytes] : AllInstalled()) EXPECT_LT(bytes.size(), 1u << 20) << name;
    }
}

TEST_F(StartUpCheck, AnUpdateWhoseArchiveFailsHaltsAndLeavesTheOldVersionFileForFile) {
    Publish(WithArchive(1, ArchiveOf({{"a.txt", "a 1"}, {"b.txt", "b 1"}})));
    Check();
    const FileSet before = InstalledVersion();
    const TemporaryFolder outside;
    const std::string up = "../" + outside.Path().filename().string();
    // Packed without a password and not deflated, so the text "b 2" can be found in the archive.
    // The replacement has the same length, which leaves the structure whole and only the checksum
    // wrong.
    std::string damaged = ZipOf({{"a.txt", "a 2"}, {"b.txt", "b 2"}});
    damaged.replace(damaged.rfind("b 2"), 3, "b 3");
    // A good a.txt comes before each bad entry, so an archive unpacked straight into place would
    // already have changed the old version.
    const std::pair<std::string, std::string> cases[] = {
        {damaged, "b.txt: CRC error"},
        {ArchiveOf({{"a.txt", "a 2"}, {up + "/x", "x"}}), "压缩包内的文件名不合法:" + up + "/x"},
        {ArchiveOf({{"a.txt", "a 2"}, {outside.Path() / "x", "x"}}), "压缩包内的文件名不合法:/"},
        {ArchiveOf({{"a.txt", "a 2"}, {"a/../" + up + "/x", "x"}}), "压缩包内的文件名不合法:a/../"},
        {ArchiveOf({{"a.txt", "a 2"}, {"..\\" + up.substr(3) + "\\x", "x"}}), "压缩包内的文件名不合法:..\\"},
    };
    for (const auto& [archive, error] : cases) {
        SCOPED_TRACE(error);
        WithArchive(2, archive).WriteServer(Server.Folder());
        Relaunch();
        ExpectHalt(StartCheck(), AllOf(HasSubstr(kArchive), HasSubstr(error)));
        EXPECT_TRUE(InstalledVersion() == before);
        EXPECT_TRUE(fs::is_empty(outside.Path()));
    }

    // The same version number with a good archive must go through, so the failed attempts may
    // leave nothing behind that blocks it.
    const Package fixed = WithArchive(2, ArchiveOf({{"a.txt", "a 2"}, {"b.txt", "b 2"}}));
    fixed.WriteServer(Server.Folder());
    RelaunchAndCheck();
    EXPECT_EQ(Installed("packs/a.txt") + Installed("packs/b.txt"), "a 2b 2");
    EXPECT_EQ(Installed("FStreamingAssets_Loca"), Served("FStreamingAssets"));
}

// Stops the update at every recorded state and expects the next start to end with either version
// complete, never a mixture. Version 2 changes a.txt, drops b.txt and adds c.txt and data/new.txt,
// so mixtures of each kind would show.
TEST_F(StartUpCheck, AnUpdateCutShortAtAnyStepLeavesOneVersionWhole) {
    Publish(WithArchive(1, ArchiveOf({{"a.txt", "a 1"}, {"b.txt", "b 1"}})));
    Check();
    const auto version = [this] {
        FileSet files = InstalledVersion();
        files.erase("Zefra/_ZefraApp");
        return files;
    };
    const FileSet first = version();
    Package next = WithArchive(2, ArchiveOf({{"a.txt", "a 2"}, {"c.txt", "c 2"}}));
    next.AddFile("data/new.txt", "new");
    next.WriteServer(Server.Folder());

    // A crash leaves the folder as some frame, or some step of moving the update in, left it.
    Relaunch();
    std::vector<FileSet> crashes{AllInstalled()};
    const auto note = [&] {
        if (FileSet now = AllInstalled(); now != crashes.back()) crashes.push_back(std::move(now));
    };
    // Several steps of moving the files in may fall into one frame, so watching frames alone would
    // miss the states between them.
    UpdateStage::WatchSteps(note);
    const platform::RoutineHandle check = StartCheck();
    StepUntil([&] {
        note();
        return !check.IsRunning();
    });
    UpdateStage::WatchSteps(nullptr);
    const FileSet second = version();
    EXPECT_EQ(Installed("packs/c.txt"), "c 2");

    // The next start may itself be cut short as it puts the old version back: each state that it passes
    // through is a crash to start from too.
    m_answers["ResFrame/Start"] = AskResult::Jump;
    // With the update declined, each start has to settle the folder from what it finds there and
    // cannot cover a mixture by downloading again.
    const std::size_t inUpdate = crashes.size();
    std::set<FileSet> known(crashes.begin(), crashes.end());
    std::size_t firsts = 0;
    std::size_t seconds = 0;
    // Goes by index because the watcher adds to crashes during the loop, which may move its
    // elements. A state is added only if known does not have it yet, so the loop ends once the
    // starts bring up nothing new.
    for (std::size_t i = 0; i < crashes.size(); ++i) {
        fs::remove_all(DataFolder());
        for (const auto& [name, bytes] : FileSet(crashes[i])) WriteFile(DataFolder() / name, bytes);
        Relaunch();
        UpdateStage::WatchSteps([&] {
            if (FileSet now = AllInstalled(); known.insert(now).second) crashes.push_back(std::move(now));
        });
        Check();
        const FileSet now = version();
        firsts += now == first;
        seconds += now == second;
        EXPECT_TRUE(now == first || now == second) << "after state " << i;
    }
    // Both outcomes must occur, and at least one state must come from a start that was itself
    // putting things in order; otherwise the loop would have proved less than it seems to.
    EXPECT_GT(firsts, 5u);
    EXPECT_GT(seconds, 0u);
    EXPECT_GT(crashes.size(), inUpdate);
}

TEST_F(StartUpCheck, AConfigurationOrListLargerThanTheBoundIsNotReadWhole) {
    Publish(PackageOf(1));
    Check();
    WriteFile(Server.Folder() / "FStreamingAssets", std::string(3 << 20, 'x'));
    // The answer has 3145728 bytes against a bound of 1 << 20, the 1048576 of the message, and
    // must be cut off with either setting of ContentLength.
    for (const std::optional<std::string>& length :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        Relaunch();
        Hosting.MostBytesInMemory = 1 << 20;
        Reinstall();
        Server.Misbehave("FStreamingAssets", {.ContentLength = length});
        Check();
        EXPECT_THAT(
            TakeErrors(),
            ElementsAre(HasSubstr(":网络连接失败-the answer is longer than the 1048576 bytes allowed")));
        EXPECT_THAT(m_asks, Contains("Configure/Error 1 -"));
        EXPECT_EQ(Manager().ConfigInForce()->versionId, 1);
    }

    // One byte over the bound, 1048577, this time in an installed file. The server address is
    // emptied so that the local file alone decides the outcome.
    WriteFile(DataFolder() / "FAssetbundle/MyAssetbundleConfig", std::string((1 << 20) + 1, 'x'));
    Relaunch();
    Hosting.MostBytesInMemory = 1 << 20;
    Hosting.ServerAddress = "";
    Reinstall();
    Check();
    EXPECT_THAT(TakeErrors(),
                Contains("FAssetbundle/MyAssetbundleConfig:文件加载失败:有1048577字节,超过上限1048576字节"));
    EXPECT_EQ(Manager().BundleMap(), nullptr);
}

// VmHWM is the peak of resident memory that Linux reports for the process, in kB. The 6 skips the
// label; stoll passes over the blanks and stops at the unit.
std::int64_t PeakKilobytes() {
    const std::string status = platform::ReadFile("/proc/self/status");
    return std::stoll(status.substr(status.find("VmHWM:") + 6));
}

// Fetches a file of 200 MiB twice, as a plain file and as an on-demand bundle, and watches the
// peak of memory. Reading it whole even once would raise the peak far beyond the 20 MiB allowed.
TEST_F(StartUpCheck, LargeFilesNeverPassThroughMemory) {
    Package package = PackageOf(1);
    package.WriteShipped(StreamingFolder());
    const TemporaryFolder scratch;
    WriteFile(scratch.Path() / "large", "");
    // Resizing gives the file its length without writing 200 MiB, and the links below spare the
    // server folder its own copies.
    fs::resize_file(scratch.Path() / "large", 200 << 20);
    const std::string md5 = platform::Md5OfFile(scratch.Path() / "large");
    package.Config.versionId = 2;
    package.Config.fileDatas.push_back({"", "large", NormalFile::kPlain, md5});
    package.Config.fileDatas.push_back({"", "FAssetbundle/large", 1, md5});
    package.WriteServer(Server.Folder());
    fs::create_directory(Server.Folder() / "NETAssetbundle");
    for (const char* name : {"large", "NETAssetbundle/large"})
        fs::create_symlink(scratch.Path() / "large", Server.Folder() / name);

    // Sets the peak back to the present size.
    std::ofstream("/proc/self/clear_refs") << 5;
    // Taken after the digest was computed and the peak set back, so the preparation does not
    // count.
    const std::int64_t before = PeakKilobytes();
    Check();
    // The check leaves the entry of type 1 alone, so this call has to fetch it, from
    // NETAssetbundle into FAssetbundle.
    Finish(Manager().BundleNetworkDown("large", nullptr, 0, false, true));
    const std::int64_t rise = PeakKilobytes() - before;

    EXPECT_EQ(fs::file_size(DataFolder() / "large"), 200u << 20);
    EXPECT_EQ(fs::file_size(DataFolder() / "FAssetbundle/large"), 200u << 20);
    RecordProperty("PeakRiseKilobytes", static_cast<int>(rise));
#ifndef SMALLGAME_SANITIZE
    // The sanitizer holds freed memory back.
    EXPECT_LT(rise, 20 * 1024);
#endif
}

}  // namespace
