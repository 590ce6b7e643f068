#pragma once

#include <memory>

#include "platform/core/Delegate.h"
#include "platform/core/routines/Task.h"

namespace Kesmer {

class LoadPercent;
class Timer_Coroutine;
struct StreamConfig;

// The subject of an ask: the check as a whole, the micro client, the server's configuration, the hot update.
enum class AskType { None, Micro, Configure, ResFrame };
// `Back` tells that a background download has been prepared.
enum class AskState { Start, Error, Success, Back };
// After an error, `Continue` tries the step again. `Jump` skips it or gives it up.
enum class AskResult { Wait, Continue, Jump, Quit };

// The host's handle on a background download of the micro client.
struct BackStreamDown {
    void SentComplete();

    // The work, which stays paused until the host resumes it.
    std::shared_ptr<Timer_Coroutine> timer;
    std::shared_ptr<StreamConfig> downConfig;
    std::shared_ptr<LoadPercent> loadPercent;
    // Set, and called, once the work has ended, well or badly.
    bool IsOver = false;
    platform::Delegate<> mCallBack;
};

// A question of the start-up check to the host, which answers it with `SetTag`, at once or later.
struct AskBundle {
    AskBundle(AskType type, AskState state) : a_type(type), a_state(state) {}

    AskResult Result() const { return mResult; }
    void SetTag(AskResult result) { mResult = result; }
    // Waits for the answer. After `Quit` it quits the application and never ends.
    platform::Routine WaitAsk() const;

    AskType a_type;
    AskState a_state;
    // Only with `Micro` and `Back`.
    std::shared_ptr<BackStreamDown> data;

private:
    AskResult mResult = AskResult::Wait;
};

}  // namespace Kesmer
