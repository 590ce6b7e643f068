// Preloaded into the real game, this prints when its first picture is shown and then the frame rate of every
// five seconds. It stands between the game and SDL, so the program measured is the one that ships.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <dlfcn.h>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kReportEvery(5000);

struct Probe {
    Clock::time_point PeriodStart = Clock::now();
    Clock::time_point LastFrame;
    Milliseconds Longest{};
    int Frames = 0;

    void NoteFrame() {
        const Clock::time_point now = Clock::now();
        const Milliseconds period = now - PeriodStart;
        if (LastFrame == Clock::time_point()) {
            std::fprintf(stderr, "first frame after %.0f ms\n", period.count());
            *this = {now, now};
            return;
        }
        ++Frames;
        Longest = std::max<Milliseconds>(Longest, now - LastFrame);
        LastFrame = now;
        if (period < kReportEvery) return;
        std::fprintf(stderr, "%.1f frames a second, the longest %.0f ms\n", Frames * 1000 / period.count(),
                     Longest.count());
        *this = {now, now};
    }
} probe;

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    probe.NoteFrame();
}
