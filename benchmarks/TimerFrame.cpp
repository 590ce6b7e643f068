#include <memory>

#include <benchmark/benchmark.h>

#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/timers/Timer_Logic.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/WallClock.h"
#include "platform/scene/Frame.h"
#include "support/engine/TestHost.h"

namespace {

using namespace Kesmer;
using namespace platform;

constexpr int kFrames = 100'000;

// One frame while so many timers wait on the wheel. They are due in one to ten hours, after the last frame.
void TimerFrame(benchmark::State& state) {
    const Runtime runtime;
    WallClock::SetManual(0);
    const auto host = std::make_shared<support::TestHost>();
    ZefraManager::Install({.Host = host});
    host->CreateRoot();

    Random random(1);
    for (int i = 0; i < state.range(); ++i) {
        Timer_Logic::SetTimer([](Timer_Logic&) { return -1.0f; }, random.Range(3600.0f, 36000.0f));
    }
    for (auto _ : state) Frame::Step(1.0 / 60);
}
BENCHMARK(TimerFrame)->Arg(1'000)->Arg(100'000)->Iterations(kFrames);

}  // namespace
