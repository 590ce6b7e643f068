// What a frame of the real program costs when Mesa draws it in software, as it does for a player without a
// graphics driver. For each window size it starts a virtual display of that size and runs in it, one after
// the other, the shipped `smallgame` on three screens and the floor program, each 60 frames a second with the
// pointer moving. It prints the processor time of the whole process for each picture shown, and compares it
// with the floor's in the same run.
//
// Where the buttons are is found by a rehearsal of the same screens in this process, at the same size, which
// also keeps a coarse picture of each screen. A case is measured only while the real program shows the screen
// it is meant to: a click that is missed stops the run rather than measuring the wrong picture.
//
// A smaller machine is stood for by running each measured program on a few of the processors, with as many
// renderer threads.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/gtc/constants.hpp>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include "Scripts/Data/Data.h"
#include "platform/core/Runtime.h"
#include "platform/core/types/RecordJson.h"
#include "platform/render/Screen.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceFile.h"
#include "platform/ui/CanvasStack.h"
#include "platform/ui/widgets/Button.h"
#include "probe/FrameCounters.h"
#include "support/ChildProcess.h"
#include "support/game/GameTest.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;
using support::ChildProcess;
using support::TemporaryFolder;
using Command = std::vector<std::string>;

enum class View { Start, Menu, Tasks, Battle };
constexpr View kViews[] = {View::Start, View::Menu, View::Tasks, View::Battle};

const char* NameOf(View view) {
    switch (view) {
        case View::Start:
            return "start screen";
        case View::Menu:
            return "menu";
        case View::Tasks:
            return "task panel";
        case View::Battle:
            return "battle of level 30";
    }
    return "";
}

// The level played, and energy enough for the start button to begin it.
constexpr int kLevel = 30;
constexpr int kEnergy = 10;

// A picture reduced to the mean colour of each cell of a fixed grid, so that two pictures of one screen are
// near each other however the soldiers or the animations have moved, and pictures of two screens are not.
class Look {
public:
    static constexpr int kCells = 32;

    // `colorAt(x, y)` gives red, green and blue from 0 to 255, with y counted from the bottom.
    template <typename ColorAt>
    static Look Of(int width, int height, ColorAt colorAt) {
        Look look;
        std::vector<int> counts(kCells * kCells);
        for (int y = 0; y < height; y += 2) {
            for (int x = 0; x < width; x += 2) {
                const int cell = (y * kCells / height) * kCells + x * kCells / width;
                const Vec3 color = colorAt(x, y);
                look.m_means[cell] += color;
                ++counts[cell];
            }
        }
        for (int cell = 0; cell < kCells * kCells; ++cell) look.m_means[cell] /= std::max(counts[cell], 1);
        return look;
    }

    // The mean difference of a channel over the cells, from 0 to 255.
    double DistanceTo(const Look& other) const {
        double sum = 0;
        for (int cell = 0; cell < kCells * kCells; ++cell) {
            const Vec3 difference = glm::abs(m_means[cell] - other.m_means[cell]);
            sum += difference.x + difference.y + difference.z;
        }
        return sum / (3.0 * kCells * kCells);
    }

private:
    std::vector<Vec3> m_means = std::vector<Vec3>(kCells * kCells, Vec3(0));
};

// What the rehearsal found out, in screen points: pixels from the bottom left.
struct Plan {
    std::map<View, Look> Looks;
    Vec2 TaskButton;
    Vec2 StartButton;
    // For each of `PointerCandidates`, whether it is clear of buttons on every screen.
    std::vector<bool> FreeForPointer;
    // Where the pointer circles: the first candidate that is free.
    Vec2 PointerCenter;
    float PointerRadius = 0;
};

// Where the pointer may circle in a window of that size: the middle first, then rings further out.
std::vector<Vec2> PointerCandidates(Vec2 size) {
    std::vector<Vec2> candidates;
    for (int ring = 0; ring <= 4; ++ring) {
        for (int step = 0; step < std::max(1, 8 * ring); ++step) {
            const float angle = glm::two_pi<float>() * step / std::max(1, 8 * ring);
            const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * (ring * 0.1f);
            candidates.push_back((Vec2(0.5f) + offset) * size);
        }
    }
    return candidates;
}

float PointerRadius(Vec2 size) {
    return std::min(size.x, size.y) / 20;
}

// The game played in this process up to each screen, with the real renderer.
class Rehearsal : public support::GameTest {
public:
    static Game::UserData Record(int energyTime) {
        return {.Energy = kEnergy, .EnergyTime = energyTime, .Level = kLevel};
    }

    explicit Rehearsal(Vec2Int size) {
        UseDisplay();
        Screen::SetSize(size.x, size.y);
    }
    void TestBody() override {}

    // Fills in the plan from a new player's start.
    void RehearseStart(Plan& plan) {
        Launch();
        Keep(plan, View::Start);
        Finish();
    }

    // Fills in the plan from a returning player's menu, a task panel over it and a battle.
    void RehearseReturn(Plan& plan) {
        EnterMenu(Record(kStartTime));
        StepSeconds(1);
        Keep(plan, View::Menu);
        plan.TaskButton = support::ScreenCenterOf("F_TaskBtn");
        plan.StartButton = support::ScreenCenterOf("F_StartBtn");
        Press("F_TaskBtn");
        StepSeconds(1);
        Keep(plan, View::Tasks);
        Press("TaskPanel/F_CloseBtn");
        Press("F_StartBtn");
        StepSeconds(4);
        Keep(plan, View::Battle);
        Finish();
    }

private:
    // A pointer that only moves presses nothing, but a button may answer it; a blocker behind a dialog, or a
    // list that scrolls when dragged, does not.
    static bool IsButtonAt(Vec2 point) {
        const std::vector<Ref<SceneObject>> hits = CanvasStack::Get().HitTest(point);
        return !hits.empty() && hits.front()->GetComponentInParent<Button>();
    }

    void Keep(Plan& plan, View view) const {
        const support::Screenshot picture = Capture();
        plan.Looks[view] = Look::Of(picture.Width(), picture.Height(), [&](int x, int y) {
            const Color color = picture.At(Vec2(x, y));
            return Vec3(color.r, color.g, color.b) * 255.0f;
        });

        CanvasStack::Get().UpdateLayout();
        const std::vector<Vec2> candidates = PointerCandidates(Screen::Size());
        const float radius = PointerRadius(Screen::Size());
        const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
        plan.FreeForPointer.resize(candidates.size(), true);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(0, 0)}) {
                const Vec2 point = candidates[i] + corner * radius;
                if (!screen.Contains(point) || IsButtonAt(point)) plan.FreeForPointer[i] = false;
            }
        }
    }

    // The rehearsal's own log stands for the program's: an error there means the plan is not to be trusted.
    void Finish() {
        if (const auto errors = TakeErrors(); !errors.empty())
            throw std::runtime_error("The rehearsal logged an error: " + errors.front());
    }
};

Plan Rehearse(Vec2Int size) {
    Plan plan;
    Rehearsal(size).RehearseStart(plan);
    Rehearsal(size).RehearseReturn(plan);
    const auto free = std::find(plan.FreeForPointer.begin(), plan.FreeForPointer.end(), true);
    if (free == plan.FreeForPointer.end())
        throw std::runtime_error("No part of the screen is free for the pointer");
    plan.PointerCenter = PointerCandidates(size)[free - plan.FreeForPointer.begin()];
    plan.PointerRadius = PointerRadius(size);
    return plan;
}

// A virtual display as large as the window, for the length of the object.
class VirtualDisplay {
public:
    explicit VirtualDisplay(Vec2Int size)
        : m_size(size),
          m_server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                    fmt::format("{}x{}x24", size.x, size.y)}) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!m_server.Output().ends_with('\n')) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("Xvfb did not start: " + m_server.ErrorOutput());
            std::this_thread::sleep_for(20ms);
        }
        m_variable = "DISPLAY=:" + std::to_string(std::stoi(m_server.Output()));
    }

    const std::string& Variable() const { return m_variable; }

    // A screen point as X gives it, from the top left.
    Command Point(Vec2 point) const {
        return {std::to_string(static_cast<int>(point.x)),
                std::to_string(m_size.y - 1 - static_cast<int>(point.y))};
    }

    void Pointer(const Command& arguments) const {
        Command command{"env", m_variable, "xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess xdotool(command);
        if (xdotool.Wait() != 0) throw std::runtime_error("xdotool failed: " + xdotool.ErrorOutput());
    }

    void Click(Vec2 point) const {
        Command arguments{"mousemove"};
        for (std::string& word : Point(point)) arguments.push_back(std::move(word));
        arguments.insert(arguments.end(), {"mousedown", "1", "sleep", "0.1", "mouseup", "1"});
        Pointer(arguments);
    }

private:
    Vec2Int m_size;
    ChildProcess m_server;
    std::string m_variable;
};

// Keeps the pointer circling, as a player's hand would, for the length of the object.
class MovingPointer {
public:
    MovingPointer(const VirtualDisplay& display, Vec2 center, float radius)
        : m_thread([this, &display, center, radius] {
              constexpr int kSteps = 24;
              Command arguments;
              for (int step = 0; step < kSteps; ++step) {
                  const float angle = glm::two_pi<float>() * step / kSteps;
                  arguments.emplace_back("mousemove");
                  for (std::string& word :
                       display.Point(center + Vec2(std::cos(angle), std::sin(angle)) * radius))
                      arguments.push_back(std::move(word));
                  arguments.insert(arguments.end(), {"sleep", "0.04"});
              }
              try {
                  while (!m_stop) display.Pointer(arguments);
              } catch (const std::exception& error) {
                  m_failure = error.what();
              }
          }) {}
    ~MovingPointer() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }
    MovingPointer(const MovingPointer&) = delete;
    MovingPointer& operator=(const MovingPointer&) = delete;

    // Throws if the pointer stood still at some time.
    void Stop() {
        m_stop = true;
        m_thread.join();
        if (!m_failure.empty()) throw std::runtime_error("The pointer stopped moving: " + m_failure);
    }

private:
    std::atomic<bool> m_stop = false;
    std::string m_failure;
    std::thread m_thread;
};

struct Sample {
    std::int64_t Frames = 0;
    std::int64_t ProcessorNanoseconds = 0;
    std::int64_t SteadyNanoseconds = 0;
};

struct Options {
    std::vector<std::string> Sizes{"540x960", "1920x1080"};
    double WarmUpSeconds = 3;
    double MeasuredSeconds = 8;
    int Cores = 0;  // all of them
    bool Verbose = false;
    std::vector<int> Processors;  // where each program runs, if `Cores` limits it
};

// The first `count` of the processors that this process may run on.
std::vector<int> ProcessorsToUse(int count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        throw std::system_error(errno, std::generic_category(), "sched_getaffinity");
    std::vector<int> chosen;
    for (int processor = 0; processor < CPU_SETSIZE && std::ssize(chosen) < count; ++processor) {
        if (CPU_ISSET(processor, &allowed)) chosen.push_back(processor);
    }
    if (std::ssize(chosen) < count)
        throw CLI::ValidationError(
            "--cores", fmt::format("this machine lets it run on {} processors at most", CPU_COUNT(&allowed)));
    return chosen;
}

// A program run with the frame probe, in a data folder of its own.
class ProbedProgram {
public:
    ProbedProgram(const VirtualDisplay& display, Command arguments, const PreferenceFile::Values& preferences,
                  const Options& options)
        : m_counterFile(m_folder.Path() / "counters"), m_pictureFile(m_folder.Path() / "picture") {
        support::WriteFile(m_counterFile, std::string(sizeof(probe::FrameCounters), '\0'));
        if (!preferences.empty()) PreferenceFile(m_folder.Path() / "preferences.json").Write(preferences);
        m_counters = Map(m_counterFile);

        const std::filesystem::path folder = Runtime::ExecutableFolder();
        Command command;
        if (!options.Processors.empty())
            command = {"taskset", "--cpu-list", fmt::format("{}", fmt::join(options.Processors, ","))};
        command.insert(
            command.end(),
            {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", display.Variable(),
             "SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1", "GALLIUM_DRIVER=llvmpipe",
             "LD_PRELOAD=" + (folder / "libframe_probe.so").string(),
             fmt::format("{}={}", probe::FrameCounters::kVariable, m_counterFile.string()),
             fmt::format("{}={}", probe::FrameCounters::kPictureVariable, m_pictureFile.string())});
        // The renderer starts a thread for each processor of the machine unless told otherwise.
        if (!options.Processors.empty())
            command.push_back(fmt::format("LP_NUM_THREADS={}", options.Processors.size()));
        command.push_back((folder / arguments.front()).string());
        command.insert(command.end(), arguments.begin() + 1, arguments.end());
        if (arguments.front() == "smallgame")
            command.insert(command.end(), {"--data-dir", m_folder.Path().string()});
        m_program.emplace(command);
    }
    ~ProbedProgram() {
        m_program.reset();
        munmap(m_counters, sizeof(probe::FrameCounters));
    }
    ProbedProgram(const ProbedProgram&) = delete;
    ProbedProgram& operator=(const ProbedProgram&) = delete;

    Sample Read() const {
        while (true) {
            const std::uint64_t before = m_counters->Sequence.load(std::memory_order_acquire);
            const Sample sample{m_counters->Frames.load(std::memory_order_relaxed),
                                m_counters->ProcessorNanoseconds.load(std::memory_order_relaxed),
                                m_counters->SteadyNanoseconds.load(std::memory_order_relaxed)};
            std::atomic_thread_fence(std::memory_order_acquire);
            if (before % 2 == 0 && m_counters->Sequence.load(std::memory_order_relaxed) == before)
                return sample;
            std::this_thread::yield();
        }
    }

    // The next picture shown.
    Look Picture() const {
        const std::uint32_t wanted = m_counters->PicturesWanted.fetch_add(1) + 1;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (m_counters->PicturesTaken.load(std::memory_order_acquire) != wanted) {
            if (std::chrono::steady_clock::now() > deadline) throw Failure("shows no picture");
            std::this_thread::sleep_for(10ms);
        }
        const std::string bytes = ReadFile(m_pictureFile);
        std::int32_t size[2] = {};
        if (bytes.size() < sizeof size) throw Failure("left no picture");
        std::memcpy(size, bytes.data(), sizeof size);
        if (bytes.size() != sizeof size + std::size_t{4} * size[0] * size[1])
            throw Failure("left half a picture");
        const auto* pixels = reinterpret_cast<const unsigned char*>(bytes.data() + sizeof size);
        return Look::Of(size[0], size[1], [&](int x, int y) {
            const unsigned char* pixel = pixels + 4 * (std::size_t{1} * y * size[0] + x);
            return Vec3(pixel[0], pixel[1], pixel[2]);
        });
    }

    std::runtime_error Failure(const std::string& problem) const {
        return std::runtime_error(
            fmt::format("The program {}. It wrote:\n{}", problem, m_program->ErrorOutput()));
    }

private:
    static probe::FrameCounters* Map(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC);
        void* shared =
            mmap(nullptr, sizeof(probe::FrameCounters), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
        close(descriptor);
        if (shared == MAP_FAILED) throw std::runtime_error("The counters cannot be shared");
        return static_cast<probe::FrameCounters*>(shared);
    }

    TemporaryFolder m_folder;
    std::filesystem::path m_counterFile;
    std::filesystem::path m_pictureFile;
    probe::FrameCounters* m_counters = nullptr;
    std::optional<ChildProcess> m_program;
};

struct Result {
    double ProcessorMilliseconds = 0;
    double FramesPerSecond = 0;
};

// Measures over the measured seconds that follow the warm-up, from one picture shown to another.
Result Measure(const ProbedProgram& program, const Options& options) {
    std::this_thread::sleep_for(std::chrono::duration<double>(options.WarmUpSeconds));
    const Sample first = program.Read();
    std::this_thread::sleep_for(std::chrono::duration<double>(options.MeasuredSeconds));
    const Sample last = program.Read();
    const double frames = static_cast<double>(last.Frames - first.Frames);
    if (frames < 1) throw program.Failure("showed no picture while it was measured");
    return {(last.ProcessorNanoseconds - first.ProcessorNanoseconds) / 1e6 / frames,
            frames * 1e9 / static_cast<double>(last.SteadyNanoseconds - first.SteadyNanoseconds)};
}

class GameCase {
public:
    GameCase(const Plan& plan, const Options& options) : m_plan(plan), m_options(options) {}

    // Which of the rehearsed screens the program shows, and how near it is to each. Two pictures of one
    // screen differ by about 1, those of two screens by 20 or more.
    static constexpr double kMostUnlike = 6;
    std::optional<View> Recognise(const ProbedProgram& program, std::string* distances = nullptr) const {
        const Look look = program.Picture();
        View nearest = View::Start;
        double least = 1e9;
        for (const View view : kViews) {
            const double distance = look.DistanceTo(m_plan.Looks.at(view));
            if (distances != nullptr) *distances += fmt::format(" {} {:.1f};", NameOf(view), distance);
            if (distance < least) least = distance, nearest = view;
        }
        // A screen that was not rehearsed, a popup say, is near none of them.
        return least <= kMostUnlike ? std::optional(nearest) : std::nullopt;
    }

    void Await(const ProbedProgram& program, View view, std::chrono::seconds patience) const {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        std::string distances;
        while (Recognise(program, &distances) != view) {
            if (std::chrono::steady_clock::now() > deadline)
                throw program.Failure(
                    fmt::format("did not show the {} (distances:{})", NameOf(view), distances));
            distances.clear();
            std::this_thread::sleep_for(250ms);
        }
        if (m_options.Verbose) fmt::print(stderr, "  {}:{}\n", NameOf(view), distances);
    }

    Result Run(const VirtualDisplay& display, View view, Vec2Int size) const {
        PreferenceFile::Values preferences;
        if (view != View::Start) {
            const int now = static_cast<int>(std::time(nullptr));
            preferences = {{Game::Data::UserDataKey, ToJson(Rehearsal::Record(now))},
                           {"LocalAccount", "local-0000000000000030"}};
        }
        const ProbedProgram game(display, {"smallgame", "--size", fmt::format("{}x{}", size.x, size.y)},
                                 preferences, m_options);
        Await(game, view == View::Start ? View::Start : View::Menu, 60s);
        if (view != View::Start) {
            // A click that a busy first frame swallowed is given again, as long as the menu is still there.
            const Vec2 button = view == View::Tasks ? m_plan.TaskButton : m_plan.StartButton;
            for (int click = 0; click < 3 && Recognise(game) == View::Menu; ++click) {
                display.Click(button);
                std::this_thread::sleep_for(2s);
            }
            Await(game, view, 10s);
        }
        MovingPointer pointer(display, m_plan.PointerCenter, m_plan.PointerRadius);
        const Result result = Measure(game, m_options);
        pointer.Stop();
        Await(game, view, 0s);
        return result;
    }

private:
    const Plan& m_plan;
    const Options& m_options;
};

Result RunFloor(const VirtualDisplay& display, const Plan& plan, Vec2Int size, const Options& options) {
    const ProbedProgram floor(display, {"frame_floor", "--size", fmt::format("{}x{}", size.x, size.y)}, {},
                              options);
    floor.Picture();  // it has started
    MovingPointer pointer(display, plan.PointerCenter, plan.PointerRadius);
    const Result result = Measure(floor, options);
    pointer.Stop();
    return result;
}

Vec2Int ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    if (std::sscanf(text.c_str(), "%dx%d", &width, &height) != 2 || width < 100 || height < 100)
        throw CLI::ValidationError("--size", "expected WxH");
    return {width, height};
}

int Run(const Options& options) {
    struct Row {
        std::string Case;
        Vec2Int Size;
        Result Measured;
        double Floor;
    };
    std::vector<Row> rows;
    for (const std::string& text : options.Sizes) {
        const Vec2Int size = ParseSize(text);
        fmt::print(stderr, "{}: rehearsing\n", text);
        const Plan plan = Rehearse(size);
        const VirtualDisplay display(size);
        std::vector<Row> measured;
        for (const View view : {View::Start, View::Tasks, View::Battle}) {
            fmt::print(stderr, "{}: measuring the {}\n", text, NameOf(view));
            measured.push_back({NameOf(view), size, GameCase(plan, options).Run(display, view, size), 0});
        }
        fmt::print(stderr, "{}: measuring the floor\n", text);
        const Result floor = RunFloor(display, plan, size, options);
        measured.push_back({"floor", size, floor, 0});
        for (Row& row : measured) row.Floor = floor.ProcessorMilliseconds;
        rows.insert(rows.end(), measured.begin(), measured.end());
    }

    if (!options.Processors.empty()) {
        fmt::print("Each program on processors {}, with {} renderer threads.\n\n",
                   fmt::join(options.Processors, ", "), options.Processors.size());
    }
    fmt::print("| Case | Size | Processor ms a frame | Frames a second | Cores | Times the floor |\n");
    fmt::print("|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        fmt::print("| {} | {} × {} | {:.1f} | {:.1f} | {:.1f} | {:.2f} |\n", row.Case, row.Size.x, row.Size.y,
                   row.Measured.ProcessorMilliseconds, row.Measured.FramesPerSecond,
                   row.Measured.ProcessorMilliseconds * row.Measured.FramesPerSecond / 1000,
                   row.Measured.ProcessorMilliseconds / row.Floor);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "The processor time of a frame of the game, drawn in software, against the least a frame costs.",
        "software_frames");
    Options options;
    app.add_option("--size", options.Sizes, "Window sizes, each measured in a display of its own")
        ->type_name("WxH");
    app.add_option("--warm-up", options.WarmUpSeconds, "Seconds on each screen before measuring [3]");
    app.add_option("--seconds", options.MeasuredSeconds, "Seconds measured on each screen [8]");
    app.add_option("--cores", options.Cores,
                   "Run each program on so many processors, with as many renderer threads [all]")
        ->check(CLI::Range(1, CPU_SETSIZE));
    app.add_flag("--verbose", options.Verbose, "Print how near each picture was to each rehearsed screen");
    CLI11_PARSE(app, argc, argv);
    try {
        if (options.Cores > 0) options.Processors = ProcessorsToUse(options.Cores);
        return Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "software_frames: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
