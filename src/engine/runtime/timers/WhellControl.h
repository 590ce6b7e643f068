#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/timers/TimerEvent.h"

namespace Kesmer {

// A hierarchical timing wheel, on which a waiting timer costs nothing. A tick number is read as four
// digits, one for each level. A timer waits on the level of the highest digit in which its tick differs
// from the present one; when the block of ticks that its slot stands for begins, it moves further down.
class WhellControl {
public:
    using Handler = std::function<void(const TimerList& reached)>;

    // `handleTimer` is given the timers of each tick that passes; they have left the wheel by then.
    explicit WhellControl(Handler handleTimer);

    // A timer whose tick has passed goes to the next one.
    void AddTimer(std::shared_ptr<TimerEvent> timer);
    static void RemoveTimer(TimerEvent& timer);

    // Passes every tick before `tick`, in order.
    void AdvanceTo(std::int64_t tick);

    // Looks at one timer of each upper level and stops it if it is no longer valid.
    void Check();

private:
    static constexpr std::array<std::size_t, 4> WhellScale{512, 512, 512, 32};
    static constexpr int kBitsPerLevel = 9;

    using WhellSlot = TimerList;

    struct WhellTable {
        std::vector<WhellSlot> mSlots;
        std::size_t _StaticSlotSpy = 0;
        std::size_t _IndexTimerSpy = 0;

        void Check();
    };

    WhellSlot& SlotOf(std::int64_t tick, std::size_t level);
    static TimerList Take(WhellSlot& slot);
    void Tick();
    void SwitchTimer(WhellSlot& slot);

    Handler mHandleTimer;
    std::array<WhellTable, WhellScale.size()> mWhellTimers;
    // How many ticks have passed, which is the number of the next.
    std::int64_t mLastTick = 0;
};

}  // namespace Kesmer
