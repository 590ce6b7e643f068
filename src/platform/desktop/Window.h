#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/assets/Bitmap.h"

struct SDL_Window;

namespace platform {

class GlBackend;

// The window with its OpenGL ES context. For as long as it lives it is the runtime's screen and draws what
// `Rendering` produces. It must not outlive the runtime.
class Window {
public:
    // Without a size it is 540 x 960, or as much of that as the desktop has room for. Throws, saying what is
    // missing, when there is no display or no OpenGL ES 3; it goes unseen only if SDL_VIDEODRIVER asks so.
    explicit Window(const std::string& title, std::optional<Vec2Int> size = std::nullopt);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Hands what the player did to `Input`, and follows the window being resized, minimised and closed.
    // False when nothing at all has happened.
    bool PollEvents();
    bool IsMinimized() const { return m_isMinimized; }
    bool IsHidden() const { return m_isHidden; }
    // Until the window system says otherwise, a window has focus.
    bool HasFocus() const { return m_hasFocus; }

    // Shows the picture that was drawn last, unless the window shows it already.
    void Present();
    // The picture that was drawn last.
    Bitmap ReadPixels() const;

    GlBackend& Backend() const { return *m_backend; }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();

        bool m_takesHangUp = false;
    };

    void UpdateScreenSize();
    // Tells the back end how large the window's buffer is, where it can draw into it.
    void FollowBuffer();
    // Where the buffer keeps its picture: measures it after a swap, which may have made it anew at the
    // window's size, and makes the screen as large as it is.
    void MeasureBuffer();
    void HandleWindowEvent(int event);
    Vec2 ToScreenPoint(int x, int y) const;

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    std::unique_ptr<GlBackend> m_backend;
    bool m_keepsPicture = false;    // from one swap to the next
    bool m_isUnseen = false;        // drawn into a buffer that is never swapped
    bool m_bufferFollowed = false;  // the buffer has come to the window's size, where it is unseen
    bool m_swapped = false;         // since the buffer was last measured
    Vec2Int m_buffer{};             // as last measured
    bool m_isMinimized = false;
    bool m_isHidden = false;
    bool m_hasFocus = true;
};

}  // namespace platform
