/*
 * Starts the built game as a child process and judges it from outside, by its exit code, its log
 * and the preferences it leaves in a temporary data folder. Command lines are put together by
 * ProgramCommand and GameCommand, and tests wait for a line in the log before they go on. One test
 * plays a whole first battle with a real mouse on a virtual display, at positions learnt from a
 * rehearsal in the test's own process. The others cover refused starts, options, the choice of
 * data folder, saving on signals, and a preloaded library that makes the disk fail or kills the
 * game in the middle of a save.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/Random.h"
#include "platform/core/types/RecordJson.h"
#include "platform/render/Screen.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceFile.h"
#include "support/ChildProcess.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace platform;
using namespace support;
using namespace std::chrono_literals;
using SmallGame::Manager;
using testing::HasSubstr;
using testing::Not;

using Command = std::vector<std::string>;

// Runs the built game as a process of its own, on a data folder of its own.
class RealProgram : public GameTest {
protected:
    // Gives the game this test's window size and data folder. Tests that choose either for
    // themselves call ProgramCommand directly.
    Command GameCommand(const Command& environment) const {
        return ProgramCommand(environment, {"--size", m_windowSize, "--data-dir", m_saves.Path()});
    }

    static Command ProgramCommand(const Command& environment, const Command& arguments) {
        // The desktop's display variables are removed, so the game sees only a display that the
        // test names. The -u options have to stand before the first assignment, as env reads no
        // options after it.
        Command command{"env",
                        "-u",
                        "DISPLAY",
                        "-u",
                        "WAYLAND_DISPLAY",
                        "-u",
                        "SDL_VIDEODRIVER",
                        "SDL_AUDIODRIVER=dummy",
                        "LSAN_OPTIONS=print_suppressions=0"};
        // Coming after the defaults, the caller's assignments win over them, and an unset variable
        // can be set again.
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(Runtime::ExecutableFolder() / "smallgame");
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    std::string Stored(const std::string& key) const {
        const PreferenceFile::Values values = PreferenceFile(m_saves.Path() / "preferences.json").Read();
        // A missing file or key reads as an empty string, so callers can poll before the first
        // save.
        return values.contains(key) ? std::get<std::string>(values.at(key)) : "";
    }

    UserData StoredRecord() const {
        UserData record;
        // Without a stored record the default one is returned, which lets a condition such as
        // Level == 1 simply stay false until the game has saved.
        if (const std::string text = Stored(Data::UserDataKey); !text.empty()) FromJson(text, record);
        return record;
    }

    // The other process keeps its own time, so a test has to sleep here.
    static bool Repeat(const std::function<void()>& action, const std::function<bool()>& until,
                       std::chrono::milliseconds pause = 400ms) {
        const auto deadline = std::chrono::steady_clock::now() + 2min;
        // The condition is tested before the deadline and before the action: if it holds at once
        // the action never runs, and if it comes true during the last pause that still counts.
        while (!until()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            action();
            std::this_thread::sleep_for(pause);
        }
        return true;
    }

    // A plan that needs no look at the battle: from the neutral towers, which will be the player's, to the
    // enemy's, and from the player's own to all others. On the screen.
    static std::vector<Stroke> RoadsToLay() {
        std::vector<Stroke> roads;
        for (const int camp : {Manager::NeutralCampID, Manager::SelfCampID}) {
            for (const auto& from : Battle().GetTowers()) {
                for (const auto& to : Battle().GetTowers()) {
                    // In the first round this leaves only the enemy's towers, as neutral ones
                    // share the camp and the player's are ruled out; in the second it leaves
                    // neutral and enemy towers. The roads from neutral towers therefore come
                    // first, and do nothing useful until the player has taken those towers, which
                    // is why PlayUntil goes round the list again.
                    const bool isTarget = to->info->campID != camp && !Manager::IsSelf(to->info->campID);
                    if (from->info->campID == camp && isTarget)
                        roads.push_back({ScreenPointOf(*from), ScreenPointOf(*to)});
                }
            }
        }
        return roads;
    }

    // Makes the gesture and waits until the game has dealt with it, which it says in its verbose log. So the
    // game never has a backlog of gestures, however slow it is, and a wait lasts only as long as the game
    // needs. A game that deals with none for a long while has hung, or lost the gesture.
    void Gesture(ChildProcess& game, const Stroke& stroke) {
        constexpr std::chrono::seconds kStall(90);
        // Counted before the drag, since the game may log the release before Drag returns.
        const int before = Taken(game);
        const auto since = std::chrono::steady_clock::now();
        // A fatal assertion leaves only the function it is in, so each caller has to check for it,
        // here and up through PlayUntil to the test.
        ASSERT_NO_FATAL_FAILURE(Drag(stroke.From, stroke.To));
        while (Taken(game) == before) {
            ASSERT_LT(std::chrono::steady_clock::now() - since, kStall)
                << "the game took no gesture for a long while\n"
                << game.ErrorOutput();
            // Without this a game that crashed would be waited for until the stall limit.
            ASSERT_FALSE(game.HasEnded()) << game.ErrorOutput();
            std::this_thread::sleep_for(50ms);
        }
    }

    // Plays the gestures in turn, each once the game has dealt with the last, until `until` holds.
    void PlayUntil(ChildProcess& game, const std::vector<Stroke>& gestures,
                   const std::function<bool()>& until) {
        constexpr int kMostGestures = 300;
        // The condition is looked at before each gesture, so none is made once it holds. The list
        // is repeated from its start: with 5 gestures, the one played as number 7 is gestures[2].
        for (int played = 0; !until(); ++played) {
            ASSERT_LT(played, kMostGestures) << "the gestures never worked\n" << game.ErrorOutput();
            ASSERT_NO_FATAL_FAILURE(Gesture(game, gestures[played % gestures.size()]));
        }
    }

    // How many gestures the game has dealt with.
    static int Taken(const ChildProcess& game) {
        constexpr std::string_view kTaken = "The pointer went up";
        const std::string log = game.ErrorOutput();
        int count = 0;
        // The whole log is counted afresh each time, so the number can only grow while the game
        // runs.
        for (std::size_t at = log.find(kTaken); at != std::string::npos; at = log.find(kTaken, at + 1))
            ++count;
        return count;
    }

    void Drag(Vec2 from, Vec2 to) const {
        const auto x = [](Vec2 point) { return std::to_string(static_cast<int>(point.x)); };
        const auto y = [](Vec2 point) {
            // The game counts y from the bottom and xdotool from the top: in a window 960 high, y
            // = 100 becomes 860. The height is that of the rehearsal's screen, so both windows
            // must be of one size.
            return std::to_string(Screen::Height() - static_cast<int>(point.y));
        };
        // One xdotool process makes the whole gesture, with pauses that keep press, movement and
        // release apart. Equal end points make it a click.
        ChildProcess xdotool({"env", m_display, "xdotool", "mousemove", x(from), y(from), "mousedown", "1",
                              "sleep", "0.1", "mousemove", x(to), y(to), "sleep", "0.1", "mouseup", "1"});
        ASSERT_EQ(xdotool.Wait(), 0) << xdotool.ErrorOutput();
    }

    TemporaryFolder m_saves;
    std::string m_display;
    std::string m_windowSize = "540x960";
};

TEST_F(RealProgram, IsPlayedWithAMouseFromLoginToASavedFirstWin) {
    // A rehearsal in this process finds out where things are.
    Launch();
    const Vec2 login = ScreenCenterOf("F_TapLoginBtn");
    const Vec2 ok = ScreenCenterOf("F_Ok");
    // Read before the rehearsal's battle is fought, while each tower still belongs to the camp it
    // starts with.
    const std::vector<Stroke> roads = RoadsToLay();
    LogIn();
    Press("F_Ok");
    WinBattle();
    const Vec2 confirm = ScreenCenterOf("F_ComfirmBtn");

    const ChildProcess server(
        {"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "540x960x24"});
    // With -displayfd the server picks a free display and writes its number and a newline once it
    // is ready. Waiting for the newline makes sure that the number is complete: "12\n" gives
    // DISPLAY=:12.
    ASSERT_TRUE(Repeat([] {}, [&] { return server.Output().ends_with('\n'); })) << server.ErrorOutput();
    m_display = "DISPLAY=:" + std::to_string(std::stoi(server.Output()));
    Command command = GameCommand({m_display});
    command.emplace_back("--verbose");
    ChildProcess game(command);
    ASSERT_TRUE(game.AwaitErrorOutput("Video service start")) << game.ErrorOutput();

    ASSERT_NO_FATAL_FAILURE(
        PlayUntil(game, {{login, login}}, [&] { return !Stored("LocalAccount").empty(); }));
    // The tap that closes the tip leads the list and comes round again with the roads, so it does
    // not matter if the first one is too early.
    std::vector<Stroke> attack{{ok, ok}};
    attack.insert(attack.end(), roads.begin(), roads.end());
    ASSERT_NO_FATAL_FAILURE(PlayUntil(game, attack, [&] { return StoredRecord().Level == 1; }));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(game, {{confirm, confirm}}, [&] { return StoredRecord().Gold > 0; }));

    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_THAT(game.ErrorOutput(), Not(testing::ContainsRegex(R"(\[(error|warning)\])")));
    // Read after the game has ended, so this is what its last save left. The wait above asked only
    // for some gold; here the sum must be exact, and the win counted once.
    EXPECT_EQ(StoredRecord().Gold, 10);
    EXPECT_EQ(StoredRecord().SuccessCount, 1);
}

TEST_F(RealProgram, SaysWhyItCannotStartAndExitsWithAnError) {
    const std::filesystem::path noFonts = m_saves.Path() / "fonts.conf";
    // This font configuration names no font folder, so no font can be found, and it keeps its
    // cache inside the temporary folder.
    WriteFile(noFonts, "<fontconfig><cachedir>" + m_saves.Path().string() + "</cachedir></fontconfig>");
    WriteFile(m_saves.Path() / "settings.json", R"({"Local": {"ComplianceCode": "yes"}})");
    // The bad settings file is there for every row, but the last adds no fault of its own, so
    // there the settings must be what stops the game. In the first row the video driver is unset,
    // in the second it is set but empty.
    const std::pair<Command, std::string> cases[] = {
        {{}, "No display"},
        {{"SDL_VIDEODRIVER="}, "No display"},
        {{"SDL_VIDEODRIVER=offscreen", "MESA_GLES_VERSION_OVERRIDE=2.0"}, "OpenGL ES 3 is not available"},
        {{"SDL_VIDEODRIVER=offscreen", "FONTCONFIG_FILE=" + noFonts.string()}, "No Chinese font"},
        {{"SDL_VIDEODRIVER=offscreen"}, "settings.json: Local.ComplianceCode"},
    };
    for (const auto& [environment, message] : cases) {
        ChildProcess game(GameCommand(environment));
        // A wait for a start that does not come ends with the game.
        EXPECT_FALSE(game.AwaitErrorOutput("Video service start")) << message;
        EXPECT_EQ(game.Wait(), 1) << message;
        EXPECT_THAT(game.ErrorOutput(), HasSubstr(message));
    }
}

TEST_F(RealProgram, ExplainsItsOptionsAndRefusesWrongOnes) {
    ChildProcess help(ProgramCommand({}, {"--help"}));
    EXPECT_EQ(help.Wait(), 0);
    for (const char* option : {"--data-dir", "--size", "--scene", "--verbose"})
        EXPECT_THAT(help.Output(), HasSubstr(option));

    const std::pair<Command, std::string> cases[] = {
        {{"--size", "50x50"}, "--size: expected WxH"},
        {{"--size", "540"}, "--size: expected WxH"},
        {{"--colour", "blue"}, "--colour"},
        {{"--data-dir", ""}, "--data-dir: expected a folder"},
    };
    for (const auto& [arguments, message] : cases) {
        Command command = arguments;
        // The test's folder is added behind the arguments under test, so in the last row the empty
        // folder comes first and must be refused even though a good one follows.
        command.insert(command.end(), {"--data-dir", m_saves.Path()});
        ChildProcess game(ProgramCommand({"SDL_VIDEODRIVER=offscreen"}, command));
        EXPECT_NE(game.Wait(), 0) << message;
        EXPECT_THAT(game.ErrorOutput(), HasSubstr(message));
    }

    ChildProcess lost(
        ProgramCommand({"SDL_VIDEODRIVER=offscreen"}, {"--scene", "Nowhere", "--data-dir", m_saves.Path()}));
    EXPECT_EQ(lost.Wait(), 1);
    EXPECT_THAT(lost.ErrorOutput(), HasSubstr("\"Nowhere\""));
    for (const auto& file :
         std::filesystem::directory_iterator(Runtime::ExecutableFolder() / "resources/Scenes")) {
        const std::string scene = file.path().filename().string();
        // The name is cut at its first dot, so "Town.scene.json" would be looked for as "Town"; a
        // name without a dot is used whole.
        EXPECT_THAT(lost.ErrorOutput(), HasSubstr(scene.substr(0, scene.find('.'))))
            << "shipped but not named";
    }
}

TEST_F(RealProgram, SaysSoWhenItHasBeenMovedAwayFromItsResources) {
    const TemporaryFolder elsewhere;
    const std::filesystem::path program = elsewhere.Path() / "smallgame";
    std::filesystem::copy_file(Runtime::ExecutableFolder() / "smallgame", program);
    Command command = ProgramCommand({"SDL_VIDEODRIVER=offscreen"}, {"--data-dir", m_saves.Path()});
    // Swaps the program's path in the finished command. It must equal the string that
    // ProgramCommand put there, or nothing is replaced and the game beside its resources is run.
    std::ranges::replace(command, (Runtime::ExecutableFolder() / "smallgame").string(), program.string());
    ChildProcess moved(command);
    EXPECT_EQ(moved.Wait(), 1);
    EXPECT_THAT(moved.ErrorOutput(), HasSubstr("resources are missing"));
    EXPECT_THAT(moved.ErrorOutput(), HasSubstr((elsewhere.Path() / "resources").string()));
}

TEST_F(RealProgram, KeepsProgressInTheUsersDataFolderUnlessToldOtherwise) {
    const std::filesystem::path home = m_saves.Path();
    // An empty XDG_DATA_HOME counts as unset and falls back to a folder under HOME. The rows
    // expect different folders, so the file from the first run cannot satisfy the second.
    const std::pair<std::string, std::filesystem::path> cases[] = {
        {"XDG_DATA_HOME=" + (home / "data").string(), home / "data/smallgame"},
        {"XDG_DATA_HOME=", home / ".local/share/smallgame"},
    };
    for (const auto& [dataHome, folder] : cases) {
        ChildProcess game(ProgramCommand({"SDL_VIDEODRIVER=offscreen", "HOME=" + home.string(), dataHome},
                                         {"--size", "100x100", "--verbose"}));
        ASSERT_TRUE(game.AwaitErrorOutput("Video service start")) << game.ErrorOutput();
        EXPECT_EQ(game.Terminate(), 0) << game.ErrorOutput();
        EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json")) << dataHome;
    }
}

TEST_F(RealProgram, SavesWhenToldToEndAndWhenItsTerminalCloses) {
    m_windowSize = "100x100";
    // Saved earlier today with full energy, so that nothing but the end makes it save.
    const int savedAt = static_cast<int>(std::time(nullptr)) - 60;
    const UserData record{.Energy = 100, .EnergyTime = savedAt, .Level = 5, .LastSaveTime = savedAt};
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // Written anew for each signal, or the save made for the one before would already have a
        // later time than savedAt.
        PreferenceFile(m_saves.Path() / "preferences.json").Write({{Data::UserDataKey, ToJson(record)}});
        Command command = GameCommand({"SDL_VIDEODRIVER=offscreen"});
        command.emplace_back("--verbose");
        ChildProcess game(command);
        ASSERT_TRUE(game.AwaitErrorOutput("Video service start")) << game.ErrorOutput();
        EXPECT_EQ(game.Terminate(signal), 0) << strsignal(signal);
        EXPECT_GT(StoredRecord().LastSaveTime, savedAt) << strsignal(signal);
        EXPECT_EQ(StoredRecord().Level, 5);
    }
}

// A returning player whose disk lets the game down; see preload/FaultyDisk.cpp.
class FaultyDisk : public RealProgram {
protected:
    FaultyDisk() {
        m_windowSize = "100x100";
        // The record is a member with its own initializer, so it is ready before this body runs,
        // although it is declared further down.
        PreferenceFile(File()).Write({{Data::UserDataKey, ToJson(m_record)}});
    }

    std::filesystem::path File() const { return m_saves.Path() / "preferences.json"; }

    // Under the sanitizers, a small quarantine halves the cost of a start.
    Command GameWith(const std::string& fault) const {
        // The preload is set through env, so it acts on the game and not on the test. The
        // sanitizer's check of the link order is turned off because the preloaded library comes
        // before its runtime. The folder is passed with its symbolic links resolved.
        Command command = GameCommand(
            {"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=verify_asan_link_order=0:quarantine_size_mb=4",
             "LD_PRELOAD=" + (Runtime::ExecutableFolder() / "libfaulty_disk.so").string(),
             "FAULTY_DISK_FOLDER=" + std::filesystem::canonical(m_saves.Path()).string(),
             "FAULTY_DISK_FAULT=" + fault});
        command.emplace_back("--verbose");
        return command;
    }

    // Starts the game and quits it, which makes it save. Returns the exit code.
    int StartAndQuit(const std::string& fault) const {
        ChildProcess game(GameWith(fault));
        // A new day is saved in the first frames, so on a slow machine the fault can kill the game before it
        // says that it has started.
        const bool started = game.AwaitErrorOutput("Video service start");
        const int exitCode = started ? game.Terminate() : game.Wait();
        if (!started) {
            // A game that ended before it said it had started must have been killed by the fault:
            // 128 + 9 = 137. Any other code means that it failed to start from what the last kill
            // left.
            EXPECT_EQ(exitCode, 128 + SIGKILL) << game.ErrorOutput();
        }
        EXPECT_THAT(game.ErrorOutput(), Not(testing::ContainsRegex(R"(\[(error|warning)\])")));
        return exitCode;
    }

    void ExpectProgressKept() {
        const UserData stored = StoredRecord();
        // The warnings are taken after the record is read, as it is the reading that would give
        // one. The time of the save is not compared, since both the old record and the new are
        // right.
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "The spare copy was needed";
        EXPECT_EQ(stored.Gold, m_record.Gold);
        EXPECT_EQ(stored.Level, m_record.Level);
        EXPECT_EQ(stored.SkillData, m_record.SkillData);
    }

    const UserData m_record{.Gold = 1234, .Level = 5, .SkillData = {{{101, 2}, {103, 1}}}};
};

TEST_F(FaultyDisk, FullOrReadOnlyItIsLoggedAndTheGameGoesOn) {
    const std::string before = ReadFile(File());
    for (const auto& [fault, reason] :
         {std::pair("full", "No space left"), {"read-only", "Read-only file system"}}) {
        ChildProcess game(GameWith(fault));
        ASSERT_TRUE(game.AwaitErrorOutput(reason)) << game.ErrorOutput();
        EXPECT_EQ(game.Terminate(), 0) << game.ErrorOutput();
        EXPECT_THAT(game.ErrorOutput(), HasSubstr("[error] Saving the preferences failed"));
        // The failed save must leave the old file as it was, byte for byte, so the second fault
        // also starts from the same record.
        EXPECT_EQ(ReadFile(File()), before) << fault;
    }
}

class KilledWhileSaving : public FaultyDisk, public testing::WithParamInterface<int> {
public:
    static constexpr int kSeeds = 8;
    // Shared out so that all seeds together make 200 kills, 25 for each of 8. The division rounds
    // down, so a number of seeds that does not divide 200 makes slightly fewer.
    static constexpr int kKills = 200 / kSeeds;
    // More than one save takes, so that every moment of it can be hit.
    static constexpr int kSteps = 28;
};

// Each start finds the folder just as the kill before it has left it.
TEST_P(KilledWhileSaving, ItStartsAgainWithTheOldRecordOrTheNew) {
    Random random(GetParam());
    // Only kills count towards the end. A step that the game never gets to lets it quit with 0, so
    // there may be more starts than kills, up to 50 for 25 kills. The first failure ends the loop
    // and leaves the folder's state unmixed with later starts.
    for (int kills = 0, starts = 0; kills < kKills && !HasFailure(); ++starts) {
        ASSERT_LT(starts, 2 * kKills) << "The game is not being killed";
        const int step = random.Range(1, kSteps);
        SCOPED_TRACE(fmt::format("start {}, killed at step {}", starts, step));
        const int exitCode = StartAndQuit(std::to_string(step));
        EXPECT_THAT(exitCode, testing::AnyOf(0, 128 + SIGKILL));
        if (exitCode != 0) ++kills;
        ExpectProgressKept();
    }
    // The loop ends on a kill, so one start without a fault shows that the game also recovers from
    // that one and quits properly.
    EXPECT_EQ(StartAndQuit("none"), 0);
    ExpectProgressKept();
}

// Range leaves out its end, so the seeds are 0 to 7. Each is a test of its own with a new folder,
// and repeats the same choice of steps when run again.
INSTANTIATE_TEST_SUITE_P(Seed, KilledWhileSaving, testing::Range(0, KilledWhileSaving::kSeeds));

}  // namespace
}  // namespace Game
