#pragma once

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

// The runtime of a fuzz target, which lasts for the whole run and logs nowhere.
struct QuietRuntime : platform::Runtime {
    QuietRuntime() { platform::Log::DisableEcho(); }
};
