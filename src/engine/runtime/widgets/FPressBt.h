#pragma once

#include <memory>

#include "engine/runtime/objects/FUIObject.h"
#include "platform/core/Delegate.h"
#include "platform/ui/PointerHandler.h"

namespace Kesmer {

class Timer_Logic;

// A press-and-hold control. It reports how long it has been held, once after a delay or again and again,
// and a last time when the press ends.
class FPressBt : public FUIObject, public platform::PointerHandler {
public:
    void SetIsPress(bool isPress) { mIsPress = isPress; }
    // `time` is the delay before the first report and between reports; 0 means every frame.
    void SetCycle(bool cycle, float time);
    // Drops the present press without a last report.
    void StopTimer();

    void OnPointerDown(const platform::PointerEvent&) override;
    void OnPointerUp(const platform::PointerEvent&) override { Exit(); }
    void OnPointerExit(const platform::PointerEvent&) override { Exit(); }

    // The seconds since the press began, and whether it still goes on.
    platform::Delegate<double, bool> CallAction;
    // Whether the present or last press was held long enough to be reported.
    bool IsSend = false;

protected:
    // A control that is switched off or destroyed never hears the pointer go up.
    void OnDisable() override { Exit(); }

private:
    float Press(const Timer_Logic& timer);
    void Exit();

    std::shared_ptr<Timer_Logic> mTimer;
    float mTime = 0;
    bool mCycle = false;
    bool mIsPress = true;
};

}  // namespace Kesmer
