#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace levels {

// Runs `job` for each index below `count`, shared among forked copies of this process, one for each core: a
// process holds only one battle. Each job fills `size` bytes of the result. Throws if any job does.
std::vector<std::byte> RunInWorkers(int count, std::size_t size, const std::function<void(int, void*)>& job);

// The results of `job`, in the order of the indices.
template <class Job, class Result = std::invoke_result_t<Job, int>>
    requires std::is_trivially_copyable_v<Result>
std::vector<Result> MapInWorkers(int count, Job job) {
    const std::vector<std::byte> bytes = RunInWorkers(count, sizeof(Result), [&](int index, void* slot) {
        const Result result = job(index);
        std::memcpy(slot, &result, sizeof(Result));
    });
    std::vector<Result> results(count);
    std::memcpy(results.data(), bytes.data(), bytes.size());
    return results;
}

}  // namespace levels
