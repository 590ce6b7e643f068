#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Scripts/Data/Data.h"
#include "platform/core/types/RecordJson.h"
#include "platform/render/Screen.h"
#include "platform/storage/PreferenceFile.h"
#include "support/ChildProcess.h"
#include "support/desktop/OffscreenDisplay.h"
#include "support/game/GameTest.h"

// Xlib defines names such as `None` and `Bool` as macros, so it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace Game {
namespace {

using namespace platform;
using namespace support;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using XWindow = ::Window;

// What the window showed at one moment, every `kStride`th pixel in each direction from the top left, as
// red, green and blue.
struct Grab {
    static constexpr int kStride = 3;

    int Width = 0;  // of the window, in pixels
    int Height = 0;
    Vec2Int Origin{};  // of the window on the screen, from the top left
    std::vector<std::uint8_t> Rgb;

    int Columns() const { return (Width + kStride - 1) / kStride; }
    int Rows() const { return (Height + kStride - 1) / kStride; }
    const std::uint8_t* At(int column, int row) const {
        return &Rgb[3 * (static_cast<std::size_t>(row) * Columns() + column)];
    }

    // The share of the pixels that both cover that are off by more than the tolerance in a channel, with
    // the two laid on the screen where they were, or with their top left corners together.
    double OffFrom(const Grab& other, int tolerance) const {
        return std::min(OffFrom(other, tolerance, Origin - other.Origin), OffFrom(other, tolerance, {0, 0}));
    }

    double OffFrom(const Grab& other, int tolerance, Vec2Int shift) const {
        const Vec2Int step = shift / kStride;  // from a pixel of this grab to the same of the other
        const int firstColumn = std::max(0, -step.x);
        const int firstRow = std::max(0, -step.y);
        const int endColumn = std::min(Columns(), other.Columns() - step.x);
        const int endRow = std::min(Rows(), other.Rows() - step.y);
        if (endColumn <= firstColumn || endRow <= firstRow) return 1;
        int off = 0;
        for (int row = firstRow; row < endRow; ++row) {
            for (int column = firstColumn; column < endColumn; ++column) {
                const std::uint8_t* one = At(column, row);
                const std::uint8_t* two = other.At(column + step.x, row + step.y);
                for (int channel = 0; channel < 3; ++channel) {
                    if (std::abs(one[channel] - two[channel]) > tolerance) {
                        ++off;
                        break;
                    }
                }
            }
        }
        return static_cast<double>(off) /
               (static_cast<double>(endColumn - firstColumn) * (endRow - firstRow));
    }

    // Whether it is of one colour but for a sliver, as the window system shows a window that has yet to
    // be given a picture, with the window or the background it shows through it.
    bool IsBlank() const {
        const auto pixels = static_cast<std::ptrdiff_t>(Rgb.size() / 3);
        const auto count = [&](std::size_t of) {
            std::ptrdiff_t same = 0;
            for (std::size_t at = 0; at < Rgb.size(); at += 3)
                same += std::equal(&Rgb[at], &Rgb[at] + 3, &Rgb[of]);
            return same;
        };
        return std::max(count(0), count(Rgb.size() / 6 * 3)) >= pixels - pixels / 32;
    }

    // For a person to look at, at the grab's own coarse scale.
    void Save(const std::string& name) const {
        Bitmap bitmap{Columns(), Rows(), std::vector<std::uint8_t>(std::size_t{4} * Columns() * Rows())};
        for (int row = 0; row < Rows(); ++row) {
            for (int column = 0; column < Columns(); ++column) {
                std::uint8_t* pixel =
                    &bitmap.Pixels[4 * (static_cast<std::size_t>(Rows() - 1 - row) * Columns() + column)];
                std::copy_n(At(column, row), 3, pixel);
                pixel[3] = 255;
            }
        }
        Screenshot(std::move(bitmap)).Save(name);
    }
};

// A connection to a virtual display, to find, change and grab the game's window as a player's desktop
// would.
class DesktopView {
public:
    explicit DesktopView(const std::string& name) : m_display(XOpenDisplay(name.c_str())) {
        if (!m_display) throw std::runtime_error("cannot open the display " + name);
        // A window that is not on the screen, as while it is minimised, cannot be grabbed: that is no fault.
        XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
        // Grabs go through memory shared with the server, which copies a large window in a few
        // milliseconds, where sending it takes tens.
        const int screen = DefaultScreen(m_display);
        if (!XShmQueryExtension(m_display) || DefaultDepth(m_display, screen) != 24)
            throw std::runtime_error("the display shares no memory, or has no 24-bit colour");
        const auto bytes =
            std::size_t{4} * DisplayWidth(m_display, screen) * DisplayHeight(m_display, screen);
        m_shared.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        m_shared.shmaddr = static_cast<char*>(shmat(m_shared.shmid, nullptr, 0));
        m_shared.readOnly = False;
        const bool attached = XShmAttach(m_display, &m_shared) && XSync(m_display, False);
        // Gone once both sides let go of it.
        shmctl(m_shared.shmid, IPC_RMID, nullptr);
        if (!attached) throw std::runtime_error("the display cannot share memory");
    }
    ~DesktopView() {
        XShmDetach(m_display, &m_shared);
        XCloseDisplay(m_display);
        shmdt(m_shared.shmaddr);
    }
    DesktopView(const DesktopView&) = delete;
    DesktopView& operator=(const DesktopView&) = delete;

    // The windows that the window manager manages, once it has started.
    std::vector<XWindow> Clients() const {
        std::vector<XWindow> clients;
        const Atom list = XInternAtom(m_display, "_NET_CLIENT_LIST", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), list, 0, 64, False, XA_WINDOW, &type,
                               &format, &count, &left, &data) == Success &&
            data) {
            const auto* windows = reinterpret_cast<const XWindow*>(data);
            clients.assign(windows, windows + count);
            XFree(data);
        }
        return clients;
    }

    bool HasWindowManager() const {
        const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == 0) return false;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        const bool found = XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False,
                                              XA_WINDOW, &type, &format, &count, &left, &data) == Success &&
                           count == 1;
        if (data) XFree(data);
        return found;
    }

    // What the window shows now; nothing while it is not on the screen.
    // The server is held meanwhile, so that the window and its frame are seen as they are at one moment.
    std::optional<Grab> Take(XWindow window) const {
        XGrabServer(m_display);
        std::optional<Grab> grab = TakeHeld(window);
        XUngrabServer(m_display);
        XFlush(m_display);
        return grab;
    }

    std::optional<Grab> TakeHeld(XWindow window) const {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(m_display, window, &attributes) == 0 || attributes.map_state != IsViewable)
            return std::nullopt;
        Grab grab{attributes.width, attributes.height, {}, {}};
        Vec2Int end = Corner(window) + Vec2Int(attributes.width, attributes.height);
        grab.Origin = Corner(window);
        // While the window manager's frame around it has yet to come to its size, what lies beyond the frame
        // is the desktop's.
        for (XWindow at = window; (at = Parent(at)) != DefaultRootWindow(m_display);) {
            XWindowAttributes frame{};
            if (XGetWindowAttributes(m_display, at, &frame) == 0) return std::nullopt;
            end = glm::min(end, Corner(at) + Vec2Int(frame.width, frame.height));
        }
        grab.Width = end.x - grab.Origin.x;
        grab.Height = end.y - grab.Origin.y;
        if (grab.Width <= 0 || grab.Height <= 0) return std::nullopt;
        XImage* image = XShmCreateImage(m_display, DefaultVisual(m_display, DefaultScreen(m_display)), 24,
                                        ZPixmap, m_shared.shmaddr, &m_shared, grab.Width, grab.Height);
        if (!image) return std::nullopt;
        const bool taken = XShmGetImage(m_display, window, image, 0, 0, AllPlanes);
        grab.Rgb.reserve(std::size_t{3} * grab.Columns() * grab.Rows());
        for (int y = 0; taken && y < grab.Height; y += Grab::kStride) {
            for (int x = 0; x < grab.Width; x += Grab::kStride) {
                const unsigned long pixel = XGetPixel(image, x, y);
                grab.Rgb.insert(grab.Rgb.end(),
                                {static_cast<std::uint8_t>(pixel >> 16),
                                 static_cast<std::uint8_t>(pixel >> 8), static_cast<std::uint8_t>(pixel)});
            }
        }
        // The pixels are the shared memory's, and stay.
        image->data = nullptr;
        XDestroyImage(image);
        if (!taken) return std::nullopt;
        return grab;
    }

    // Where the window's top left corner is on the screen.
    Vec2Int Corner(XWindow window) const {
        Vec2Int corner;
        XWindow child = 0;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &corner.x, &corner.y,
                              &child);
        return corner;
    }

    XWindow Parent(XWindow window) const {
        XWindow root = 0;
        XWindow parent = 0;
        XWindow* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(m_display, window, &root, &parent, &children, &count) == 0) return root;
        if (children) XFree(children);
        return parent;
    }

    void Resize(XWindow window, Vec2Int size) const {
        XResizeWindow(m_display, window, size.x, size.y);
        XSync(m_display, False);
    }

    void Minimize(XWindow window) const {
        XIconifyWindow(m_display, window, DefaultScreen(m_display));
        XSync(m_display, False);
    }

    void Restore(XWindow window) const {
        XMapRaised(m_display, window);
        XSync(m_display, False);
    }

    // A plain window over the whole screen, which the window manager leaves where it is put.
    XWindow Cover() const {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = 0x8040c0;
        const int screen = DefaultScreen(m_display);
        const XWindow cover =
            XCreateWindow(m_display, DefaultRootWindow(m_display), 0, 0, DisplayWidth(m_display, screen),
                          DisplayHeight(m_display, screen), 0, CopyFromParent, InputOutput, CopyFromParent,
                          CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(m_display, cover);
        XSync(m_display, False);
        return cover;
    }

    void Uncover(XWindow cover) const {
        XDestroyWindow(m_display, cover);
        XSync(m_display, False);
    }

private:
    ::Display* m_display;
    mutable XShmSegmentInfo m_shared{};  // which Xlib takes as its own to change
};

// The real program in a virtual display under a window manager, played as a player would and changed as a
// desktop changes a window. Every picture the window shows from a change on must be near the one before it,
// over the part both cover, or near the one it comes to: a picture drawn over a buffer whose content is
// unknown (noise, black, tiles of older pictures) is near neither.
class RealWindow : public GameTest {
protected:
    static constexpr Vec2Int kStartSize{540, 960};
    // A picture that moves on, soldiers and all, keeps nearly all of its pixels within this of the last.
    static constexpr int kTolerance = 48;
    static constexpr double kMostOff = 0.25;
    // Long enough for the window to come to its new size and the program to draw at it on a loaded
    // machine; a change that takes longer fails as a picture that does not settle.
    static constexpr auto kSettling = 900ms;

    struct Change {
        std::string Name;
        std::function<void()> Make;
        Vec2Int Size;  // that the window comes to
    };

    // Makes the change and grabs the window as often as it can until the change has settled. Fails for
    // every grab near neither the picture before nor the settled one.
    void Watch(const DesktopView& view, XWindow window, const Change& change) {
        std::optional<Grab> before = view.Take(window);
        ASSERT_TRUE(before) << change.Name;
        change.Make();
        std::vector<Grab> grabs;
        for (const auto until = Clock::now() + kSettling; Clock::now() < until;) {
            if (std::optional<Grab> grab = view.Take(window)) grabs.push_back(std::move(*grab));
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_FALSE(grabs.empty()) << change.Name << ": the window never came back";
        const Grab& settled = grabs.back();
        ASSERT_EQ(Vec2Int(settled.Width, settled.Height), change.Size) << change.Name;
        ++m_checked;
        int wrong = 0;
        double farthest = 0;
        for (const Grab& grab : grabs) {
            // Before the program has given the window a picture, the window system shows it blank.
            if (grab.IsBlank()) continue;
            const double off = std::min(grab.OffFrom(*before, kTolerance), grab.OffFrom(settled, kTolerance));
            farthest = std::max(farthest, off);
            if (off <= kMostOff) continue;
            ADD_FAILURE() << fmt::format(
                "{}: a picture of {}x{} has {:.0f}% of its pixels far from both the "
                "picture before and the settled one",
                change.Name, grab.Width, grab.Height, 100 * off);
            if (wrong++ == 0) {
                const std::string name = fmt::format("real-window-{}", m_checked);
                before->Save(name + "-before");
                grab.Save(name + "-wrong");
                settled.Save(name + "-settled");
            }
        }
        fmt::print("{}: {} grabs, the farthest {:.1f}% off\n", change.Name, grabs.size(), 100 * farthest);
    }

    int m_checked = 0;
};

TEST_F(RealWindow, ShowsOnlyRightPicturesWhileItIsResizedMinimisedAndCovered) {
    // A rehearsal in this process finds the start button of a battle of level 30.
    const UserData record{.Energy = 10, .EnergyTime = static_cast<int>(std::time(nullptr)), .Level = 30};
    platform::Screen::SetSize(kStartSize.x, kStartSize.y);
    EnterMenu(record);
    const Vec2 start = ScreenCenterOf("F_StartBtn");

    const ChildProcess server(
        {"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "2000x1400x24"});
    for (const auto until = Clock::now() + 30s; !server.Output().ends_with('\n');) {
        ASSERT_LT(Clock::now(), until) << server.ErrorOutput();
        std::this_thread::sleep_for(20ms);
    }
    const std::string display = ":" + std::to_string(std::stoi(server.Output()));
    const DesktopView view(display);
    const ChildProcess windowManager({"env", "DISPLAY=" + display, "openbox", "--sm-disable"});
    for (const auto until = Clock::now() + 30s; !view.HasWindowManager();) {
        ASSERT_LT(Clock::now(), until) << windowManager.ErrorOutput();
        std::this_thread::sleep_for(20ms);
    }

    const TemporaryFolder saves;
    PreferenceFile(saves.Path() / "preferences.json")
        .Write({{Data::UserDataKey, ToJson(record)}, {"LocalAccount", "local-0000000000000030"}});
    ChildProcess game({"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + display,
                       "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=print_suppressions=0",
                       (Runtime::ExecutableFolder() / "smallgame").string(), "--size",
                       fmt::format("{}x{}", kStartSize.x, kStartSize.y), "--data-dir", saves.Path().string(),
                       "--verbose"});
    ASSERT_TRUE(game.AwaitErrorOutput("Video service start")) << game.ErrorOutput();
    std::vector<XWindow> clients;
    for (const auto until = Clock::now() + 30s; (clients = view.Clients()).empty();) {
        ASSERT_LT(Clock::now(), until) << game.ErrorOutput();
        std::this_thread::sleep_for(20ms);
    }
    const XWindow window = clients.front();

    // The battle begins with the press of the start button, given again while the menu may have missed it.
    std::this_thread::sleep_for(1s);
    const std::optional<Grab> menu = view.Take(window);
    ASSERT_TRUE(menu);
    for (int click = 0;; ++click) {
        ASSERT_LT(click, 5) << "the battle never began\n" << game.ErrorOutput();
        ChildProcess xdotool({"env", "DISPLAY=" + display, "xdotool", "mousemove", "--window",
                              std::to_string(window), std::to_string(static_cast<int>(start.x)),
                              std::to_string(kStartSize.y - 1 - static_cast<int>(start.y)), "click", "1"});
        ASSERT_EQ(xdotool.Wait(), 0) << xdotool.ErrorOutput();
        std::this_thread::sleep_for(2s);
        const std::optional<Grab> now = view.Take(window);
        if (now && now->OffFrom(*menu, kTolerance) > kMostOff) break;
    }

    const Vec2Int sizes[] = {{1280, 720}, {1920, 1080}, {1280, 720}, {720, 1280},
                             {540, 960},  {1000, 1000}, {540, 960}};
    for (const Vec2Int& size : sizes) {
        ASSERT_NO_FATAL_FAILURE(Watch(
            view, window,
            {fmt::format("resized to {}x{}", size.x, size.y), [&] { view.Resize(window, size); }, size}));
    }
    ASSERT_NO_FATAL_FAILURE(Watch(view, window,
                                  {"restored",
                                   [&] {
                                       view.Minimize(window);
                                       std::this_thread::sleep_for(300ms);
                                       view.Restore(window);
                                   },
                                   kStartSize}));
    ASSERT_NO_FATAL_FAILURE(Watch(view, window,
                                  {"uncovered",
                                   [&] {
                                       const XWindow cover = view.Cover();
                                       std::this_thread::sleep_for(300ms);
                                       view.Uncover(cover);
                                   },
                                   kStartSize}));
    EXPECT_EQ(game.Terminate(), 0) << game.ErrorOutput();
}

}  // namespace
}  // namespace Game
