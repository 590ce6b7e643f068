// Preloaded into the real game, this prints when its first picture is shown and then the frame rate of every
// five seconds. It stands between the game and SDL, so the program measured is the one that ships.
//
// Given a file to share (see FrameCounters.h), it also keeps the count of pictures and the process's
// processor time there, and shows the screen to whoever asks.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "probe/FrameCounters.h"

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
} rates;

std::int64_t Nanoseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

probe::FrameCounters* OpenCounters() {
    const char* path = std::getenv(probe::FrameCounters::kVariable);
    if (path == nullptr) return nullptr;
    const int file = open(path, O_RDWR | O_CLOEXEC);
    if (file < 0) return nullptr;
    void* shared = mmap(nullptr, sizeof(probe::FrameCounters), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    return shared == MAP_FAILED ? nullptr : static_cast<probe::FrameCounters*>(shared);
}

// The picture just drawn, as the window will show it. It is read where the game left the drawing: the
// window's own back buffer, which the game's last copy went to.
void WritePicture(void* window) {
    static const auto drawableSize =
        reinterpret_cast<void (*)(void*, int*, int*)>(dlsym(RTLD_DEFAULT, "SDL_GL_GetDrawableSize"));
    const char* path = std::getenv(probe::FrameCounters::kPictureVariable);
    if (path == nullptr || drawableSize == nullptr) return;
    std::int32_t size[2] = {};
    drawableSize(window, &size[0], &size[1]);
    std::vector<unsigned char> pixels(std::size_t{4} * size[0] * size[1]);

    GLint readFramebuffer = 0;
    GLint packBuffer = 0;
    GLint packAlignment = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &packBuffer);
    glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size[0], size[1], GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, packBuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);

    // Written aside and renamed, so that the reader never sees half a picture.
    const std::string partial = std::string(path) + ".partial";
    if (FILE* file = std::fopen(partial.c_str(), "wb")) {
        std::fwrite(size, sizeof size, 1, file);
        std::fwrite(pixels.data(), 1, pixels.size(), file);
        std::fclose(file);
        std::rename(partial.c_str(), path);
    }
}

void Share(probe::FrameCounters& counters, void* window) {
    const std::uint32_t wanted = counters.PicturesWanted.load(std::memory_order_acquire);
    if (wanted != counters.PicturesTaken.load(std::memory_order_relaxed)) {
        WritePicture(window);
        counters.PicturesTaken.store(wanted, std::memory_order_release);
    }
}

void Count(probe::FrameCounters& counters) {
    const std::uint64_t sequence = counters.Sequence.load(std::memory_order_relaxed);
    counters.Sequence.store(sequence + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    counters.Frames.fetch_add(1, std::memory_order_relaxed);
    counters.ProcessorNanoseconds.store(Nanoseconds(CLOCK_PROCESS_CPUTIME_ID), std::memory_order_relaxed);
    counters.SteadyNanoseconds.store(Nanoseconds(CLOCK_MONOTONIC), std::memory_order_relaxed);
    counters.Sequence.store(sequence + 2, std::memory_order_release);
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static probe::FrameCounters* const counters = OpenCounters();
    if (counters != nullptr) Share(*counters, window);
    swap(window);
    rates.NoteFrame();
    if (counters != nullptr) Count(*counters);
}
