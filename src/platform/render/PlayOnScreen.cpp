/*
 * Keeps the frame count of the last note in a runtime slot, so the answer lapses by itself once
 * the count moves on.
 */
#include "platform/render/PlayOnScreen.h"

#include <cstdint>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

struct NotedFrame {
    std::int64_t Frame = -1;
};

}  // namespace

void PlayOnScreen::NoteFrame() {
    Runtime::Slot<NotedFrame>().Frame = Time::FrameCount();
}

bool PlayOnScreen::InThisFrame() {
    const NotedFrame* noted = Runtime::FindSlot<NotedFrame>();
    return noted && noted->Frame == Time::FrameCount();
}

}  // namespace platform
