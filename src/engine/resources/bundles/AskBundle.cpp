/*
 * Polls once a frame for the host's answer; after `Quit` the waiting routine never resumes, so the
 * step behind it cannot run.
 */
#include "engine/resources/bundles/AskBundle.h"

#include "platform/scene/Frame.h"

namespace Kesmer {

using namespace platform;

void BackStreamDown::SentComplete() {
    IsOver = true;
    mCallBack();
}

Routine AskBundle::WaitAsk() const {
    while (mResult == AskResult::Wait) co_await NextFrame();
    if (mResult != AskResult::Quit) co_return;
    Frame::RequestQuit();
    for (;;) co_await NextFrame();
}

}  // namespace Kesmer
