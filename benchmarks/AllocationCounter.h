#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

// Counts the calls of operator new on this thread, from its construction on. Make one just before the timed
// loop and report it just after:
//
//     const AllocationCounter allocations;
//     for (auto _ : state) { ... }
//     allocations.Report(state);
class AllocationCounter {
public:
    std::int64_t Count() const { return Total() - m_start; }

    // Adds the counter "allocations", the average for one iteration.
    void Report(benchmark::State& state) const {
        const auto count = static_cast<double>(Count());
        state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
    }

private:
    static std::int64_t Total();

    std::int64_t m_start = Total();
};
