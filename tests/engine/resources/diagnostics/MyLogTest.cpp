/*
 * Drives the log window through simulated taps, drags and typed commands and checks what it draws,
 * counts and writes to disk. The fixture's helpers find an item by the start of its text, turn its
 * area into pointer coordinates and act there, so the tests depend on the visible Chinese labels.
 * Reading the window steps the engine first, so that the items reflect the latest state. Other
 * tests read stored log files back, restart the runtime to play a later run, or call the command
 * parser directly.
 */
#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/resources/diagnostics/GM.h"
#include "engine/resources/diagnostics/MyLog.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/immediate/Gui.h"
#include "support/UiDriver.h"
#include "support/desktop/OffscreenDisplay.h"
#include "support/engine/EngineTest.h"

// Exported, so that a stack trace can name it.
[[gnu::noinline]] void LogFromAKnownPlace(const std::string& text) {
    platform::Log::Error(text);
    // With a call still to come, Error is not in tail position and cannot replace this frame,
    // which the stack trace test looks up by name.
    platform::Log::Info("afterwards");
}

namespace {

using namespace Kesmer;
using namespace platform;
using namespace testing;
using Mode = MyLog::MyLogType;

class LogWindow : public support::EngineTest {
protected:
    ~LogWindow() override { TakeErrors(); }

    static std::vector<std::string> Texts(const std::string& start = "") {
        Step();
        std::vector<std::string> texts;
        for (const Gui::Item& item : Gui::Shown()) {
            if (!item.Text.empty() && item.Text.starts_with(start)) texts.push_back(item.Text);
        }
        return texts;
    }

    // Returns the first match as a copy, since a later Step may change what is shown. Without a
    // match it throws, so a test stops at the missing text instead of tapping somewhere else.
    static Gui::Item Find(const std::string& start) {
        Step();
        for (const Gui::Item& item : Gui::Shown()) {
            if (item.Text.starts_with(start)) return item;
        }
        throw std::runtime_error("The log window does not show " + start);
    }

    // Item areas count y down from the top, the pointer counts it up from the bottom. On a 1920
    // high screen a y of 5 becomes 1915.
    static Vec2 OnScreen(Vec2 fromTopLeft) { return {fromTopLeft.x, Screen::Size().y - fromTopLeft.y}; }
    static Vec2 MiddleOf(const std::string& start) { return OnScreen(Find(start).Area.Center()); }
    static void Tap(const std::string& start) { support::TapAt(MiddleOf(start)); }

    static void OpenExpanded() {
        MyLog::SetLog(Mode::LT_Normal);
        Tap("展开");
    }

    // The first tap lands a thirteenth of the screen width above the confirm button, to focus the
    // command field. Twenty backspaces clear the previous command, so one longer than 20
    // characters would leave a rest behind.
    static void Enter(const std::string& command) {
        support::TapAt(MiddleOf("确定") + Vec2(0, Screen::Size().x / 13));
        for (int i = 0; i < 20; ++i) Input::PressKey(platform::Key::Backspace);
        Input::TypeText(command);
        Step(22);
        Tap("确定");
    }

    void NextRun() {
        RestartRuntime();
        StartEngine();
    }
};

TEST_F(LogWindow, CountsMessagesAndCanBeDraggedExpandedAndClosed) {
    Screen::SetSize(1080, 1920);
    const auto window = MyLog::SetLog(Mode::LT_Normal);
    Log::Info("plain");
    Log::Warning("careful");
    Log::Exception(std::runtime_error("thrown"));
    StepSeconds(1.2);
    EXPECT_THAT(Texts(), ElementsAre("日志", "FPS: 60.00", "(03)", "(01)", "(01)", "关闭", "展开"));
    EXPECT_EQ(Gui::Shown().front().Area, (Rect{5, 5, 250, 258}));

    // Pointer y grows upwards, so -400 moves the window down: its corner goes from (5, 5) to (305,
    // 405).
    support::DragBetween(MiddleOf("FPS"), MiddleOf("FPS") + Vec2(300, -400));
    EXPECT_TRUE(PointerRouter::IsPointerOverUi());
    EXPECT_NEAR(Find("日志").Area.x, 305, 0.01);
    EXPECT_NEAR(Find("日志").Area.y, 405, 0.01);

    Tap("展开");
    EXPECT_EQ(Find("GM窗口").Area.Min(), Vec2(825, 264));
    EXPECT_THAT(Texts(), IsSupersetOf({"所有日志(3)", "警告日志(1)", "错误日志(1)"}));
    EXPECT_THAT(Find("CPU").Text, MatchesRegex(R"(CPU: [0-9]+\.00%)"));
    EXPECT_THAT(Find("内存").Text, MatchesRegex(R"(内存: [1-9][0-9]*\.[0-9][0-9]M)"));

    Tap("收起");
    Tap("关闭");
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_FALSE(window);
    MyLog::SetLog(Mode::LT_Normal);
    EXPECT_THAT(Texts("("), Each("(00)"));
}

TEST_F(LogWindow, TheListScrollsPausesAndClears) {
    OpenExpanded();
    for (int i = 0; i < 37; ++i) Log::Info(fmt::format("row {}", i));
    Tap("所有日志");
    EXPECT_THAT(Texts("row"), AllOf(SizeIs(10), Contains("row 0")));

    // Dragging the rows scrolls them and opens none.
    support::DragBetween(MiddleOf("row 8"), MiddleOf("row 3"));
    EXPECT_THAT(Texts("row"), AllOf(SizeIs(10), Not(Contains("row 5"))));
    support::DragBetween(OnScreen({380, 100}), OnScreen({380, 900}));
    EXPECT_EQ(Texts("row").back(), "row 36");

    // A message logged during the pause is held back, not lost: row 37 is missing while paused and
    // appears after resuming.
    Tap("暂停日志");
    Log::Info("row 37");
    Step(2);
    EXPECT_EQ(Texts("row").back(), "row 36");
    Tap("开启日志");
    Step(2);
    EXPECT_EQ(Texts("row").back(), "row 37");

    Tap("row 30");
    EXPECT_THAT(Find("打印信息").Text, StartsWith("打印信息: \nrow 30\n\n堆栈信息:\n"));
    Tap("row 30");
    Tap("清空日志");
    EXPECT_THAT(Texts("row"), IsEmpty());
}

TEST_F(LogWindow, EachListKeepsItsNewestMessagesAndCountsThoseItLetGo) {
    OpenExpanded();
    const std::size_t flood = MyLog::kKeptEntries + 5;
    for (std::size_t i = 0; i < flood; ++i) Log::Error(fmt::format("error {}", i));
    Log::Warning(std::string(3 * MyLog::kLongestText, 'w'));
    // The 1005 errors and one warning make 1006 messages against a limit of 1000 per list, so the
    // full list has dropped 6 and the error list 5. The oldest go first, which leaves error 5 to
    // error 1004.
    EXPECT_THAT(Texts(),
                IsSupersetOf({"所有日志(1000 已略去6条)", "警告日志(1)", "错误日志(1000 已略去5条)"}));

    Tap("错误日志");
    EXPECT_EQ(Texts("error").front(), "error 5");
    support::DragBetween(OnScreen({380, 100}), OnScreen({380, 900}));
    EXPECT_EQ(Texts("error").back(), fmt::format("error {}", flood - 1));
    Tap("警告日志");
    EXPECT_THAT(Texts("www"), ElementsAre(std::string(MyLog::kLongestText, 'w')));

    Tap("清空日志");
    EXPECT_THAT(Texts(), Contains("警告日志(0)"));
}

TEST_F(LogWindow, AnErrorOpensAHiddenWindowOnItsStackTrace) {
    MyLog::SetLog(Mode::LT_Hide);
    Log::Warning("careful");
    EXPECT_THAT(Texts(), ElementsAre("F"));
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder()));

    // The forty line breaks make the detail text taller than its view, so that the drag below has
    // something to scroll.
    LogFromAKnownPlace("broken" + std::string(40, '\n'));
    const Gui::Item detail = Find("打印信息");
    EXPECT_THAT(detail.Text, AllOf(HasSubstr("LogFromAKnownPlace\n"), Not(HasSubstr("Log::Write"))));
    EXPECT_EQ(detail.TextColor, (Color{1, 0, 0, 1}));

    const Vec2 middle = OnScreen(detail.Clip.Center());
    support::DragBetween(middle, middle + Vec2(0, 100));
    EXPECT_NEAR(Find("打印信息").Area.y, detail.Area.y - 100, 0.1);
    EXPECT_EQ(Find("打印信息").Clip, detail.Clip);
}

TEST_F(LogWindow, EachRunWithErrorsLeavesAFileOfItsFirstTen) {
    MyLog::SetLog(Mode::LT_Normal);
    Log::Info("a stray } brace, and a = sign");
    for (int i = 1; i <= 11; ++i) Log::Error(fmt::format("first run {}", i));
    MyLog::KeepLog();

    LogFile file;
    // The run's own file holds the plain message and the first ten errors, 11 entries in all. The
    // file from KeepLog, named after the time, also has the eleventh error and so 12.
    ASSERT_TRUE(file.ReadFile("Log/1"));
    EXPECT_EQ(file.time, "03月04日-12:00:00");
    EXPECT_THAT(file.firstError, SizeIs(10));
    ASSERT_THAT(file.mAllLog, SizeIs(11));
    // Spaces are dropped and the unpaired brace becomes a full-width one, which is why the window
    // later shows firstrun1 for this run.
    EXPECT_THAT(file.mAllLog.front(), FieldsAre("astray｝brace,anda=sign", Not(IsEmpty()), 3));
    LogFile kept;
    ASSERT_TRUE(kept.ReadFile("Log/0304120000"));
    EXPECT_THAT(kept.mAllLog, SizeIs(12));

    NextRun();
    MyLog::SetLog(Mode::LT_Normal);
    Log::Error("second run");
    NextRun();
    OpenExpanded();
    Enter("LOG");
    EXPECT_THAT(Texts("version:"),
                ElementsAre("version:2报错:03月04日-12:00:00", "version:1报错:03月04日-12:00:00"));
    EXPECT_THAT(Texts("GM窗口"), IsEmpty());
    Tap("版本日志\n错误 Version:2");

    Enter("log/1");
    EXPECT_THAT(Texts(), IsSupersetOf({"所有日志(11)", "错误日志(10)", "firstrun1"}));
    Tap("03月04日-12:00:00\n错误 Version:1");
    // Version 0 shows the latest stored run, here the second. A number without a file, such as 7,
    // gives empty lists and stores nothing.
    Enter("log/0");
    EXPECT_THAT(Texts("second"), ElementsAre("secondrun"));
    Tap("03月04日");
    Enter("log/7");
    EXPECT_THAT(Texts(), IsSupersetOf({"错误日志(0)", "\n错误 Version:0"}));
    EXPECT_EQ(LogVersion::Stored(), 2);
}

TEST_F(LogWindow, NoMessageSpoilsTheFile) {
    MyLog::SetLog(Mode::LT_Normal);
    // Ten messages are exactly as many errors as a run's file keeps, so an eleventh would not come
    // back. None contains a space or an unpaired brace, since those are stored altered.
    const std::vector<std::string> messages = {"{a}",   "a{b{c}}d", "{}",   "",         "=",
                                               "a={b}", "null",     "a\nb", "\xff\xfe", "\"a\",[b];"};
    for (const std::string& message : messages) Log::Error(message);

    LogFile file;
    ASSERT_TRUE(file.ReadFile("Log/1"));
    std::vector<std::string> stored;
    for (const LogInfo& info : file.mAllLog) stored.push_back(info.logName);
    EXPECT_EQ(stored, messages);
}

TEST_F(LogWindow, RunsListsAndRepeatsTheHostsCommands) {
    OpenExpanded();
    std::vector<std::string> runs;
    Host->RegisterCommand(
        "Gold",
        [&](const std::string& key, const std::string& argument) {
            runs.push_back(key + " " + argument);
            return argument != "bad";
        },
        "加金币");

    // The line is split at its first slash: the key arrives in lower case as gold, while the
    // argument 5/Now keeps its case and its own slash.
    Enter("GOLD/5/Now");
    Tap("GOLD/5/Now");
    Enter("gold/bad");
    EXPECT_THAT(runs, ElementsAre("gold 5/Now", "gold 5/Now", "gold bad"));
    EXPECT_THAT(Texts(), IsSupersetOf({"GOLD/5/Now", "gold/bad"}));

    Enter("GM");
    EXPECT_EQ(Find("GM指令").Text, "GM指令大全:\nlog/版本号\n#log:显示日志系统\ngold:加金币\n");
    Tap("确定");
    EXPECT_THAT(Texts("GM"), ElementsAre("GM窗口"));
}

TEST_F(LogWindow, OnlyALineWithThePrefixAndAKnownKeySucceeds) {
    using enum GM::GMResult;
    MyLog::SetLog(Mode::LT_Hide);
    const GM::GMFunAction registerGM = &GM::RegisterGM;
    registerGM("empty", nullptr, "");
    // The number is a limit that the line's length must stay below: gm/#log has 7 characters and
    // is ignored at 7, but its upper-case form runs at 8. Characters count, not bytes: gm/日志 has 5
    // characters in 9 bytes, so it passes a limit of 6 and then fails on its unknown key.
    const std::tuple<const char*, int, GM::GMResult> cases[] = {
        {"gm/", 99, GM_None},        {"#log", 99, GM_None},     {"gm/#log", 7, GM_None},
        {"gm/unknown", 99, GM_Fail}, {"gm/empty", 99, GM_Fail}, {"gm/日志", 6, GM_Fail},
    };
    for (const auto& [line, limit, result] : cases) EXPECT_EQ(GM::ResetGM(line, limit), result) << line;
    EXPECT_THAT(Texts(), ElementsAre("F"));
    EXPECT_EQ(GM::ResetGM("GM/#LOG", 8), GM_Success);
    EXPECT_THAT(Texts(), Contains("展开"));
}

TEST_F(LogWindow, IsDrawnInTheColoursOfItsMessages) {
    const support::OffscreenDisplay display;
    MyLog::SetLog(Mode::LT_Normal);
    for (int i = 0; i < 4; ++i) {
        Log::Info("<color=#226600>[Debug]:全部拷贝成功</color>");
        Log::Warning("A warning that is far too long for one row of the list");
        LogFromAKnownPlace("下载,拷贝文件出错了");
    }
    StepSeconds(0.6);
    display.Capture().Save("log-collapsed");
    Tap("展开");
    Tap("所有日志");
    Tap("确定");
    Step();
    display.Capture().Save("log-expanded");
    Tap("确定");
    Tap("下载");

    const Rect area = Find("打印信息").Clip;
    const support::Screenshot detail = display.Capture();
    detail.Save("log-detail");
    // The screenshot's rectangles start at the bottom left, so the detail's lower edge is
    // converted. Red pixels must lie inside the clip rectangle and none in the strip below it, or
    // the text would be spilling out.
    const Vec2 bottomLeft = OnScreen({area.x, area.Max().y});
    EXPECT_GT(detail.Count({bottomLeft.x, bottomLeft.y, area.width, area.height}, {1, 0, 0, 1}), 500);
    EXPECT_EQ(detail.Count({0, 0, Screen::Size().x, bottomLeft.y}, {1, 0, 0, 1}), 0);
}

}  // namespace
