/*
 * Starts a timer when the pointer goes down, reports from its callback while the press lasts, and
 * reports once more from `Exit` when the press ends.
 */
#include "engine/runtime/widgets/FPressBt.h"

#include <utility>

#include "engine/runtime/timers/Timer_Logic.h"

namespace Kesmer {

void FPressBt::SetCycle(bool cycle, float time) {
    mCycle = cycle;
    mTime = time;
}

void FPressBt::OnPointerDown(const platform::PointerEvent&) {
    IsSend = false;
    if (!mIsPress) return;
    StopTimer();
    mTimer = Timer_Logic::SetTimer([this](Timer_Logic& timer) { return Press(timer); }, mTime, this);
}

float FPressBt::Press(const Timer_Logic& timer) {
    IsSend = true;
    CallAction(timer.totalTime(), true);
    return mCycle && timer.IsValid() ? mTime : -1;
}

void FPressBt::Exit() {
    // Pointer up, pointer exit and disabling can follow each other; `StopTimer` empties `mTimer`,
    // so only the first of them reports.
    if (!mTimer) return;
    const float seconds = mTimer->totalTime();
    StopTimer();
    CallAction(seconds, false);
}

void FPressBt::StopTimer() {
    if (const auto timer = std::exchange(mTimer, nullptr)) timer->StopTimer();
}

}  // namespace Kesmer
