/*
 * Reads the command line, brings the game up and turns a failure into a message and an exit code.
 * The main function fills an Options through CLI11 and hands it to Run, which makes the runtime
 * first, since registering types and loading the scene both work on it. The scene is loaded before
 * the window is made, so a wrong scene name ends the program without a window opening. Sound comes
 * last, as a callback given to the window loop.
 */
#include <array>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Scripts/GameTypes.h"
#include "platform/Platform.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/text/NumberText.h"
#include "platform/desktop/MixerAudioDriver.h"
#include "platform/desktop/SystemFont.h"
#include "platform/desktop/Window.h"
#include "platform/desktop/WindowLoop.h"
#include "platform/input/Input.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/text/Font.h"

namespace {

using namespace platform;

constexpr const char* kTitle = "塔楼战";
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;
// What a player may start in; the first is where the game begins.
constexpr std::array<const char*, 3> kScenes{"Main", "Tutorial", "Test"};

struct Options {
    // Empty means that the option was not given; the check in DeclareOptions keeps an empty name
    // from the command line out, so the two cannot be confused.
    std::filesystem::path DataFolder;
    std::optional<Vec2Int> WindowSize;
    std::string FirstScene = kScenes.front();
    bool Verbose = false;
};

// A part that is no number becomes 0, which is below the smallest side, so one range check refuses
// bad text and bad sizes alike. "540x960" gives {540, 960}; "540" has no cross, so its height is 0
// and it is refused. Both limits are themselves allowed.
Vec2Int ParseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    const int width = NumberText::ParseInt(text.substr(0, cross)).value_or(0);
    const int height =
        cross == std::string::npos ? 0 : NumberText::ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return {width, height};
}

void DeclareOptions(CLI::App& app, Options& options) {
    // An empty name would otherwise fall back on the usual folder, and a typing slip put progress there.
    app.add_option("--data-dir", options.DataFolder, "Where progress is kept [$XDG_DATA_HOME/smallgame]")
        ->type_name("DIR")
        ->check([](const std::string& text) {
            return text.empty() ? "expected a folder, not an empty name" : "";
        });
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.WindowSize = ParseSize(text); },
           "Size of the window [540x960]")
        ->type_name("WxH");
    app.add_option("--scene", options.FirstScene,
                   fmt::format("Scene to start in: {} [{}]", fmt::join(kScenes, ", "), kScenes.front()))
        ->type_name("NAME");
    app.add_flag("--verbose", options.Verbose, "Print the whole log, not only warnings and errors");
}

// XDG_DATA_HOME counts only as an absolute path: "/srv/data" gives "/srv/data/smallgame", while
// "data" or an empty value falls through to HOME.
std::filesystem::path UsualDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome == '/') return std::filesystem::path(dataHome) / "smallgame";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') throw std::runtime_error("HOME is not set; pass --data-dir");
    return std::filesystem::path(home) / ".local/share/smallgame";
}

void LoadFirstScene(const std::string& name) {
    // A program moved away from its resources would otherwise be told that its own scenes are not there.
    const std::filesystem::path& resources = Runtime::ResourceFolder();
    if (!std::filesystem::is_directory(resources)) {
        throw std::runtime_error(fmt::format(
            "the game's resources are missing: there is no folder {}, which comes beside the program",
            resources.string()));
    }
    // The name is not compared with kScenes, which serves only for the default and the texts, so a
    // further scene template can be started without being listed there.
    const std::shared_ptr<Template> scene = Resources::Load<Template>("Scenes/" + name);
    if (!scene) {
        throw std::runtime_error(
            fmt::format("there is no scene \"{}\"; the scenes are {}", name, fmt::join(kScenes, ", ")));
    }
    Scene::Load(scene);
}

// Says in the verbose log when a frame has dealt with the pointer going up, so that whoever plays the game
// from outside knows when to make the next gesture.
void NoteRelease() {
    if (!Input::PointerWentUp()) return;
    const Vec2 at = Input::PointerPosition();
    Log::Info(fmt::format("The pointer went up at {}, {}", std::lround(at.x), std::lround(at.y)));
}

// Probing the device and decoding the music would delay the first picture by a tenth of a second.
void OpenSound() {
    // The scene is already loaded by now and may hold audio sources, so the driver is installed
    // first and they are moved to it afterwards.
    MixerAudioDriver::InstallIfAvailable();
    AudioSource::MoveAllToCurrentDriver();
}

int Run(const Options& options) {
    // UsualDataFolder runs only when no folder was given, so a missing HOME does no harm beside
    // --data-dir. A relative folder is taken from the current directory. Being declared first, the
    // runtime outlives the window.
    const Runtime runtime(
        {options.DataFolder.empty() ? UsualDataFolder() : std::filesystem::absolute(options.DataFolder), {}});
    if (options.Verbose) Log::SetEchoLevel(LogLevel::Info);
    RegisterPlatform();
    Game::RegisterGameTypes();
    LoadFirstScene(options.FirstScene);
    Frame::On(FramePhase::Render).Add(&NoteRelease);
    Preferences::Open();

    Window window(kTitle, options.WindowSize);
    Font::Install(OpenSystemFont());
    return RunWindowLoop(window, &OpenSound);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app(fmt::format("{}: lay roads between towers and take them all.", kTitle), "smallgame");
        Options options;
        DeclareOptions(app, options);
        // This macro returns from main by itself for --help and for parse errors, among them the
        // ValidationError from ParseSize, so those do not reach the handlers below.
        CLI11_PARSE(app, argc, argv);
        return Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "smallgame: {}\n", error.what());
        return EXIT_FAILURE;
    } catch (...) {
        fmt::print(stderr, "smallgame: stopped by a failure of unknown kind\n");
        return EXIT_FAILURE;
    }
}
