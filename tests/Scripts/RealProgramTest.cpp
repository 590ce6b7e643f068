#include <chrono>
#include <functional>
#include <thread>

#include <gmock/gmock.h>

#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/RecordJson.h"
#include "platform/render/Screen.h"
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

using Command = std::vector<std::string>;

// Runs the built game as a process of its own, on a data folder of its own.
class RealProgram : public GameTest {
protected:
    Command GameCommand(const Command& environment) const {
        Command command{"env",
                        "-u",
                        "DISPLAY",
                        "-u",
                        "WAYLAND_DISPLAY",
                        "-u",
                        "SDL_VIDEODRIVER",
                        "SDL_AUDIODRIVER=dummy",
                        "LSAN_OPTIONS=print_suppressions=0"};
        command.insert(command.end(), environment.begin(), environment.end());
        command.insert(command.end(), {Runtime::ExecutableFolder() / "smallgame", "--size", "540x960",
                                       "--data-dir", m_saves.Path()});
        return command;
    }

    std::string Stored(const std::string& key) const {
        const PreferenceFile::Values values = PreferenceFile(m_saves.Path() / "preferences.json").Read();
        return values.contains(key) ? std::get<std::string>(values.at(key)) : "";
    }

    UserData StoredRecord() const {
        UserData record;
        if (const std::string text = Stored(Data::UserDataKey); !text.empty()) FromJson(text, record);
        return record;
    }

    // The other process keeps its own time, so this is the one place where a test has to sleep.
    static bool Repeat(const std::function<void()>& action, const std::function<bool()>& until) {
        const auto deadline = std::chrono::steady_clock::now() + 2min;
        while (!until()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            action();
            std::this_thread::sleep_for(400ms);
        }
        return true;
    }

    // A plan that needs no look at the battle: from the neutral towers, which will be the player's, to the
    // enemy's, and from the player's own to all others. On the screen.
    static std::vector<std::pair<Vec2, Vec2>> RoadsToLay() {
        const auto onScreen = [](const auto& tower) {
            return Battle().WorldToScreenPos(Manager::GetTowerCenterPos(*tower));
        };
        std::vector<std::pair<Vec2, Vec2>> roads;
        for (const int camp : {Manager::NeutralCampID, Manager::SelfCampID}) {
            for (const auto& from : Battle().GetTowers()) {
                for (const auto& to : Battle().GetTowers()) {
                    const bool isTarget = to->info->campID != camp && !Manager::IsSelf(to->info->campID);
                    if (from->info->campID == camp && isTarget)
                        roads.emplace_back(onScreen(from), onScreen(to));
                }
            }
        }
        return roads;
    }

    void Drag(Vec2 from, Vec2 to) const {
        const auto x = [](Vec2 point) { return std::to_string(static_cast<int>(point.x)); };
        const auto y = [](Vec2 point) {
            return std::to_string(Screen::Height() - static_cast<int>(point.y));
        };
        ChildProcess xdotool({"env", m_display, "xdotool", "mousemove", x(from), y(from), "mousedown", "1",
                              "sleep", "0.1", "mousemove", x(to), y(to), "sleep", "0.1", "mouseup", "1"});
        ASSERT_EQ(xdotool.Wait(), 0) << xdotool.ErrorOutput();
    }
    void Click(Vec2 point) const { Drag(point, point); }

    TemporaryFolder m_saves;
    std::string m_display;
};

TEST_F(RealProgram, IsPlayedWithAMouseFromLoginToASavedFirstWin) {
    // A rehearsal in this process finds out where things are.
    Launch();
    const Vec2 login = ScreenCenterOf("F_TapLoginBtn");
    const Vec2 ok = ScreenCenterOf("F_Ok");
    const std::vector<std::pair<Vec2, Vec2>> roads = RoadsToLay();
    LogIn();
    Press("F_Ok");
    WinBattle();
    const Vec2 confirm = ScreenCenterOf("F_ComfirmBtn");

    const ChildProcess server(
        {"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "540x960x24"});
    ASSERT_TRUE(Repeat([] {}, [&] { return server.Output().ends_with('\n'); })) << server.ErrorOutput();
    m_display = "DISPLAY=:" + std::to_string(std::stoi(server.Output()));
    ChildProcess game(GameCommand({m_display}));

    ASSERT_TRUE(Repeat([&] { Click(login); }, [&] { return !Stored("LocalAccount").empty(); }))
        << game.ErrorOutput();
    const auto attack = [&] {
        Click(ok);
        for (const auto& [from, to] : roads) Drag(from, to);
    };
    ASSERT_TRUE(Repeat(attack, [&] { return StoredRecord().Level == 1; })) << game.ErrorOutput();
    Click(confirm);
    EXPECT_TRUE(Repeat([] {}, [&] { return StoredRecord().Gold > 0; }));

    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_EQ(game.ErrorOutput(), "");
    EXPECT_EQ(StoredRecord().Gold, 10);
    EXPECT_EQ(StoredRecord().SuccessCount, 1);
}

TEST_F(RealProgram, SaysWhyItCannotStartAndExitsWithAnError) {
    const std::filesystem::path noFonts = m_saves.Path() / "fonts.conf";
    WriteFile(noFonts, "<fontconfig><cachedir>" + m_saves.Path().string() + "</cachedir></fontconfig>");
    WriteFile(m_saves.Path() / "settings.json", R"({"Local": {"ComplianceCode": "yes"}})");
    const std::pair<Command, std::string> cases[] = {
        {{}, "No display"},
        {{"SDL_VIDEODRIVER="}, "No display"},
        {{"SDL_VIDEODRIVER=offscreen", "MESA_GLES_VERSION_OVERRIDE=2.0"}, "OpenGL ES 3 is not available"},
        {{"SDL_VIDEODRIVER=offscreen", "FONTCONFIG_FILE=" + noFonts.string()}, "No Chinese font"},
        {{"SDL_VIDEODRIVER=offscreen"}, "settings.json: Local.ComplianceCode"},
    };
    for (const auto& [environment, message] : cases) {
        ChildProcess game(GameCommand(environment));
        EXPECT_EQ(game.Wait(), 1) << message;
        EXPECT_THAT(game.ErrorOutput(), HasSubstr(message));
    }
}

}  // namespace
}  // namespace Game
