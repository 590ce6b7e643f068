/*
 * Spreads numbered jobs over forked children that write into memory shared with the parent. One
 * mapping holds an atomic counter, then a slot of `size` bytes for each index. A child draws
 * indices from the counter until they run out, so a quick one does more jobs. The parent waits for
 * them all, then copies the slots out.
 */
#include "levels/Workers.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/ScopeExit.h"

namespace levels {
namespace {

// A worker leaves without destructors, which belong to the parent.
[[noreturn]] void Work(std::atomic<int>& next, int count, const std::function<void(int)>& job) {
    for (int index = next++; index < count; index = next++) {
        try {
            job(index);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            // Drawing from the counter now yields nothing below `count`, so the other workers stop
            // after their present job.
            next = count;
            std::_Exit(EXIT_FAILURE);
        }
    }
    std::_Exit(EXIT_SUCCESS);
}

// A failed fork leaves -1, which `waitpid` would take to mean any child. The status is 0 just for
// a normal exit with code 0, not for a death by signal.
bool HasSucceeded(pid_t worker) {
    int status = 0;
    return worker > 0 && waitpid(worker, &status, 0) == worker && status == 0;
}

}  // namespace

std::vector<std::byte> RunInWorkers(int count, std::size_t size, const std::function<void(int, void*)>& job) {
    const std::size_t length = sizeof(std::atomic<int>) + count * size;
    void* shared = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    const platform::ScopeExit unmap([&] { munmap(shared, length); });
    auto& next = *new (shared) std::atomic<int>(0);
    std::byte* results = static_cast<std::byte*>(shared) + sizeof(next);

    std::vector<pid_t> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (pid_t& worker : workers) {
        worker = fork();
        if (worker == 0) Work(next, count, [&](int index) { job(index, results + index * size); });
    }
    // Counting visits every worker even after a failure, so none is left running or unreaped when
    // the exception leaves.
    if (std::ranges::count_if(workers, HasSucceeded) < std::ssize(workers)) {
        throw std::runtime_error("a worker failed");
    }
    // The vector is filled before `unmap` runs.
    return {results, results + count * size};
}

}  // namespace levels
