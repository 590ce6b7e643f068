/*
 * Sorts waiting timers into slots by their tick number and hands them on as their ticks pass.
 * `AdvanceTo` runs `Tick` once per tick, which empties one slot of level 0, moves timers down from
 * an upper level where a new block begins, and then calls the handler. A timer's `_Slot` points to
 * a slot only while the timer stands in it, and `RemoveTimer` relies on that.
 */
#include "engine/runtime/timers/WhellControl.h"

#include <algorithm>
#include <utility>

namespace Kesmer {

WhellControl::WhellControl(Handler handleTimer) : mHandleTimer(std::move(handleTimer)) {
    for (std::size_t level = 0; level < WhellScale.size(); ++level) {
        mWhellTimers[level].mSlots.resize(WhellScale[level]);
    }
}

void WhellControl::AddTimer(std::shared_ptr<TimerEvent> timer) {
    const std::int64_t tag = std::max(timer->_Tag, mLastTick);
    // With `mLastTick` 1000 and tag 1030, the numbers shifted by 9 bits are 1 and 2, so the timer
    // goes to level 1, slot 2. At tick 1024 that slot is switched, and 1030 then differs from 1024
    // only in the lowest digit: level 0, slot 6.
    std::size_t level = WhellScale.size() - 1;
    while (level > 0 && (tag ^ mLastTick) >> (level * kBitsPerLevel) == 0) --level;

    WhellSlot& slot = SlotOf(tag, level);
    timer->_Slot = &slot;
    timer->mRunQueue = TimerEvent::TimerRunQueue::Q_Static;
    slot.push_back(std::move(timer));
}

void WhellControl::RemoveTimer(TimerEvent& timer) {
    std::erase_if(*std::exchange(timer._Slot, nullptr),
                  [&](const auto& each) { return each.get() == &timer; });
}

void WhellControl::AdvanceTo(std::int64_t tick) {
    while (mLastTick < tick) Tick();
}

void WhellControl::Tick() {
    // Emptied before the switch below: once tick 511 has passed, the switch at 512 can put a timer
    // for tick 1023 into this same slot.
    WhellSlot& slot = SlotOf(mLastTick, 0);
    TimerList reached = Take(slot);

    // The wheel moves on first, so that what the handler adds finds every level up to date.
    ++mLastTick;
    for (std::size_t level = WhellScale.size() - 1; level > 0; --level) {
        const std::int64_t blockLength = std::int64_t{1} << (level * kBitsPerLevel);
        if (mLastTick % blockLength == 0) SwitchTimer(SlotOf(mLastTick, level));
    }
    if (reached.empty()) return;

    mHandleTimer(reached);
    reached.clear();
    // The slot gets its storage back for the next turn.
    if (slot.empty()) slot.swap(reached);
}

void WhellControl::SwitchTimer(WhellSlot& slot) {
    // Taken out first, because a timer at least a full turn of the top level ahead is added to
    // this same slot again.
    for (auto& timer : Take(slot)) AddTimer(std::move(timer));
}

WhellControl::WhellSlot& WhellControl::SlotOf(std::int64_t tick, std::size_t level) {
    const auto digit = static_cast<std::size_t>(tick >> (level * kBitsPerLevel)) % WhellScale[level];
    return mWhellTimers[level].mSlots[digit];
}

TimerList WhellControl::Take(WhellSlot& slot) {
    if (slot.empty()) return {};
    for (const auto& timer : slot) {
        timer->_Slot = nullptr;
        timer->mRunQueue = TimerEvent::TimerRunQueue::Q_Free;
    }
    return std::exchange(slot, {});
}

void WhellControl::Check() {
    for (std::size_t level = 1; level < WhellScale.size(); ++level) mWhellTimers[level].Check();
}

void WhellControl::WhellTable::Check() {
    const WhellSlot& slot = mSlots[_StaticSlotSpy];
    if (_IndexTimerSpy < slot.size()) {
        // A timer that has waited long is out of the cache, and fetching it is most of an idle frame's cost.
        constexpr std::size_t kLookAhead = 4;
        if (_IndexTimerSpy + kLookAhead < slot.size())
            __builtin_prefetch(&slot[_IndexTimerSpy + kLookAhead]->_startTime);
        // A slot of three timers takes four calls: one for each timer, and one to move on.
        TimerEvent& timer = *slot[_IndexTimerSpy++];
        if (!timer.IsValid()) timer.StopTimer();
    } else {
        _StaticSlotSpy = (_StaticSlotSpy + 1) % mSlots.size();
        _IndexTimerSpy = 0;
    }
}

}  // namespace Kesmer
