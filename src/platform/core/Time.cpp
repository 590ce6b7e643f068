/*
 * Advances the clocks once a frame and pays the scaled time out in fixed steps. `BeginFrame` comes
 * first and adds to the debt; `NextFixedStep` is then called until it returns false, and that last
 * call also switches `Delta` back from the fixed step to the frame's length.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

// Every fixed step of a frame is run, so without a limit a frame could take for ever.
constexpr float kLargestScale = 100;

struct Clocks {
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double Unscaled = 0;
    double Real = 0;
    double FixedDebt = 0;
    bool IsInFixedStep = false;
    std::int64_t FrameCount = 0;
    float Scale = 1;
    int TargetFrameRate = 60;
};

Clocks& State() {
    return Runtime::Slot<Clocks>();
}

}  // namespace

float Time::Delta() {
    const Clocks& clocks = State();
    return clocks.IsInFixedStep ? kFixedDelta : clocks.Delta;
}

float Time::UnscaledDelta() {
    return State().UnscaledDelta;
}

double Time::Now() {
    return State().Now;
}

double Time::Unscaled() {
    return State().Unscaled;
}

double Time::Real() {
    return State().Real;
}

std::int64_t Time::FrameCount() {
    return State().FrameCount;
}

float Time::Scale() {
    return State().Scale;
}

void Time::SetScale(float scale) {
    // NaN fails the comparison too and becomes 0, as a negative scale does.
    State().Scale = scale > 0 ? std::min(scale, kLargestScale) : 0;
}

int Time::TargetFrameRate() {
    return State().TargetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    State().TargetFrameRate = framesPerSecond;
}

void Time::BeginFrame(double realSeconds) {
    Clocks& clocks = State();
    ++clocks.FrameCount;
    clocks.Real += realSeconds;
    // A stall of 2 seconds adds 2 to `Real` but only a third of a second to `Unscaled`.
    clocks.UnscaledDelta = std::min(static_cast<float>(realSeconds), kLongestFrame);
    clocks.Unscaled += clocks.UnscaledDelta;
    // The scale is read here only, so a change made later in the frame counts from the next one.
    clocks.Delta = clocks.UnscaledDelta * clocks.Scale;
    clocks.Now += clocks.Delta;
    clocks.FixedDebt += clocks.Delta;
}

bool Time::NextFixedStep() {
    Clocks& clocks = State();
    // A debt of 0.05 gives two steps and leaves about 0.01 for later frames.
    clocks.IsInFixedStep = clocks.FixedDebt >= kFixedDelta;
    if (clocks.IsInFixedStep) clocks.FixedDebt -= kFixedDelta;
    return clocks.IsInFixedStep;
}

}  // namespace platform
