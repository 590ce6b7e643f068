#pragma once

#include <cstdint>

namespace platform {

// The frame clocks, in seconds. They move only when a frame is stepped, so a test owns them.
class Time {
public:
    // One long stall counts as at most this much game time.
    static constexpr float kLongestFrame = 1.0f / 3;
    // The scaled time from one fixed step to the next.
    static constexpr float kFixedDelta = 0.02f;

    // The length of this frame times the time scale; inside a fixed step, `kFixedDelta`.
    static float Delta();
    static float UnscaledDelta();

    // The sums of `Delta` and of `UnscaledDelta` since the start.
    static double Now();
    static double Unscaled();
    // The time since the start at the beginning of this frame, stalls counted in full.
    static double Real();

    // The number of frames begun.
    static std::int64_t FrameCount();

    static float Scale();
    // Limited to the range from 0 to 100.
    static void SetScale(float scale);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Frame;

    static void BeginFrame(double realSeconds);
    // True while another fixed step is due in this frame.
    static bool NextFixedStep();
};

}  // namespace platform
