#include "platform/desktop/Window.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>
#include <string_view>

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/desktop/QuietProbe.h"
#include "platform/desktop/gl/GlBackend.h"
#include "platform/input/Input.h"
#include "platform/render/Rendering.h"
#include "platform/render/Screen.h"
#include "platform/scene/Frame.h"

namespace platform {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kTitleBarHeight = 40;
constexpr std::string_view kNoGraphics =
    "OpenGL ES 3 is not available; install a graphics driver, such as libgl1-mesa-dri";

[[noreturn]] void ThrowSdlError(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

bool IsUnseenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

Vec2Int DefaultSize() {
    int height = Screen::kDefaultHeight;
    SDL_Rect desktop{};
    if (!IsUnseenDriver() && SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < height) {
        height = std::max(desktop.h - kTitleBarHeight, kSmallestSide);
    }
    return {height * Screen::kDefaultWidth / Screen::kDefaultHeight, height};
}

SDL_Window* OpenWindow(const std::string& title, Vec2Int size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const auto open = [&](int depthBits) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // Depth for the world, where the picture is drawn straight into the window; without it, the back end
    // draws into buffers of its own.
    SDL_Window* window = open(24);
    if (!window) window = open(0);
    if (!window) ThrowSdlError(kNoGraphics);
    SDL_SetWindowMinimumSize(window, std::min(size.x, kSmallestSide), std::min(size.y, kSmallestSide));
    return window;
}

// Asks the window to keep its picture from one swap to the next, so that a picture can be drawn into it
// again only where it changes, and says whether it does and has the depth that the world needs. Without
// graphics hardware that saves copying every picture into the window.
bool KeepPictureInWindow() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    int depthBits = 0;
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE ||
        SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) != 0 || depthBits == 0)
        return false;
    // A window that goes unseen draws into a buffer that is never swapped out.
    EGLint id = 0;
    if (eglQuerySurface(display, surface, EGL_CONFIG_ID, &id) == EGL_TRUE) {
        const std::array<EGLint, 3> wanted{EGL_CONFIG_ID, id, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        EGLint kinds = 0;
        if (eglChooseConfig(display, wanted.data(), &config, 1, &found) == EGL_TRUE && found == 1 &&
            eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &kinds) == EGL_TRUE &&
            (kinds & EGL_WINDOW_BIT) == 0)
            return true;
    }
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

// The size of the buffer that the window is drawn into, which a window that goes unseen keeps whatever size
// the screen is given.
Vec2Int BufferSize() {
    Vec2Int size;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (eglQuerySurface(display, surface, EGL_WIDTH, &size.x) != EGL_TRUE ||
        eglQuerySurface(display, surface, EGL_HEIGHT, &size.y) != EGL_TRUE)
        return {};
    return size;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_BACKSPACE:
            return Input::PressKey(Key::Backspace);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Input::PressKey(Key::Enter);
        case SDLK_F1:
        case SDLK_F2:
            if (event.repeat == 0) Input::PressKey(event.keysym.sym == SDLK_F1 ? Key::F1 : Key::F2);
            return;
        default:
            return;
    }
}

// SDL turns SIGINT and SIGTERM into a quit, which ends the run with a pause and so with a save. A terminal
// that closes hangs up instead, which would end the process on the spot and lose what was played since the
// last save, so a hang-up is passed on as SIGTERM.
void PassHangUpOn(int /*signal*/) {
    std::raise(SIGTERM);
}

// Only where SIGTERM has a handler, SDL's, and nobody has taken the hang-up already or ignores it, as nohup
// does. Says whether it took it.
bool TakeHangUp() {
    struct sigaction hangUp {};
    struct sigaction terminate {};
    if (sigaction(SIGHUP, nullptr, &hangUp) != 0 || sigaction(SIGTERM, nullptr, &terminate) != 0)
        return false;
    const auto isDefault = [](const struct sigaction& action) {
        return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
    };
    const bool terminateIsHandled = !isDefault(terminate) && terminate.sa_handler != SIG_IGN;
    if (!isDefault(hangUp) || !terminateIsHandled) return false;
    struct sigaction passOn {};
    passOn.sa_handler = &PassHangUpOn;
    sigemptyset(&passOn.sa_mask);
    return sigaction(SIGHUP, &passOn, nullptr) == 0;
}

}  // namespace

Window::Video::Video() {
    // The first finger acts as the mouse, and a click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // EGL reports a missing driver, where GLX ends the process with a protocol error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

    const QuietProbe probe;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("No display is available");
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (IsUnseenDriver() && (!requested || *requested == '\0')) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "No display is available. Set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen to run "
            "unseen.");
    }
    m_takesHangUp = TakeHangUp();
}

Window::Video::~Video() {
    if (m_takesHangUp) std::signal(SIGHUP, SIG_DFL);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, std::optional<Vec2Int> size)
    : m_window(OpenWindow(title, size ? *size : DefaultSize()), SDL_DestroyWindow),
      m_context(SDL_GL_CreateContext(m_window.get()), SDL_GL_DeleteContext) {
    if (!m_context) ThrowSdlError(kNoGraphics);
    SDL_GL_SetSwapInterval(1);  // where this fails, the loop's own pacing is all there is
    m_backend = std::make_unique<GlBackend>();
    m_keepsPicture = KeepPictureInWindow();
    m_isUnseen = IsUnseenDriver();
    Rendering::SetBackend(m_backend.get());
    UpdateScreenSize();
}

Window::~Window() {
    Rendering::SetBackend(nullptr);
}

bool Window::PollEvents() {
    bool hasAny = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0; hasAny = true) {
        switch (event.type) {
            case SDL_QUIT:  // also for SIGINT, SIGTERM and a hang-up
                Frame::RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window.event);
                break;
            case SDL_MOUSEMOTION:
                Input::MovePointer(ToScreenPoint(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    const Vec2 point = ToScreenPoint(event.button.x, event.button.y);
                    event.type == SDL_MOUSEBUTTONDOWN ? Input::PressPointer(point)
                                                      : Input::ReleasePointer(point);
                }
                break;
            case SDL_MOUSEWHEEL:
                Input::TurnWheel(event.wheel.preciseY);
                break;
            case SDL_KEYDOWN:
                HandleKey(event.key);
                break;
            case SDL_TEXTINPUT:
                Input::TypeText(event.text.text);
                break;
            default:
                break;
        }
    }
    if (m_swapped) MeasureBuffer();
    return hasAny;
}

void Window::Present() {
    if (!m_backend->PutInWindow()) return;
    SDL_GL_SwapWindow(m_window.get());
    // A buffer that keeps its picture is measured before the next picture, when the window system has taken
    // in this one: measuring waits until it has.
    if (m_keepsPicture && !m_isUnseen) {
        m_swapped = true;
    } else if (!m_bufferFollowed) {
        FollowBuffer();
    }
}

Bitmap Window::ReadPixels() const {
    return m_backend->ReadPixels();
}

void Window::UpdateScreenSize() {
    if (m_keepsPicture && !m_isUnseen) return MeasureBuffer();
    Vec2Int pixels;
    SDL_GL_GetDrawableSize(m_window.get(), &pixels.x, &pixels.y);
    Screen::SetSize(pixels.x, pixels.y);
    FollowBuffer();
}

void Window::FollowBuffer() {
    if (!m_keepsPicture) {
        m_bufferFollowed = true;
        return m_backend->DrawInWindow(std::nullopt);
    }
    const Vec2Int buffer = BufferSize();
    Vec2Int pixels;
    SDL_GL_GetDrawableSize(m_window.get(), &pixels.x, &pixels.y);
    m_bufferFollowed = buffer == pixels;
    m_backend->DrawInWindow(buffer);
}

void Window::MeasureBuffer() {
    m_swapped = false;
    // The window's buffer is made anew at the window's size when it is first used after a swap, which may
    // come before this program hears that the window has a new size. So the screen takes the size of the
    // buffer, and a picture is drawn in parts only over a buffer known to hold the last one.
    const std::optional<Vec2Int> measured = m_backend->MeasureWindowBuffer();
    if (!measured) {
        // Then the picture cannot be known to be the buffer's: it is drawn apart and copied in whole.
        Log::Warning("The window's buffer cannot be measured; every picture is copied into it whole");
        m_keepsPicture = false;
        m_backend->ForgetShown();
        return UpdateScreenSize();
    }
    const Vec2Int buffer = *measured;
    if (buffer == m_buffer) return;
    m_buffer = buffer;
    m_backend->ForgetShown();
    m_backend->DrawInWindow(buffer);
    Screen::SetSize(buffer.x, buffer.y);
}

void Window::HandleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The window's buffer is made anew, even where it comes back to the size it had. One that keeps
            // its picture follows the window only after a swap, which forgetting what was shown brings about
            // even where nothing changes.
            m_backend->ForgetShown();
            return UpdateScreenSize();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            m_isMinimized = event == SDL_WINDOWEVENT_MINIMIZED;
            m_backend->ForgetShown();
            return Frame::SetPaused(m_isMinimized);
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_SHOWN:
            m_isHidden = event == SDL_WINDOWEVENT_HIDDEN;
            return m_backend->ForgetShown();
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_hasFocus = event == SDL_WINDOWEVENT_FOCUS_GAINED;
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            // A picture that was not changed is not shown again, unless the window lost it.
            return m_backend->ForgetShown();
        default:
            return;
    }
}

// Events count window units from the top left; on a dense screen a unit is more than a pixel.
Vec2 Window::ToScreenPoint(int x, int y) const {
    Vec2Int units;
    SDL_GetWindowSize(m_window.get(), &units.x, &units.y);
    return Vec2(x, units.y - 1 - y) * (Screen::Size() / Vec2(units));
}

}  // namespace platform

#ifdef SMALLGAME_SANITIZE
// Mesa keeps memory in its globals, which would read as leaks once the driver is unloaded, and D-Bus never
// frees its connection. These stand here so that they are linked into every program that opens a window.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
// The sanitizer guesses where a library's thread-local block lies from the two words before it. For a block
// that the C library took from malloc at 16 bytes past a page those words are the allocator's own, and the
// leak check at exit crashes on the range they make. Such a block is found through the C library's table of
// them without the guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
