#include "platform/core/Process.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <thread>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {

double Process::ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

int Process::ProcessorCount() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::int64_t Process::WorkingSet() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * ::sysconf(_SC_PAGESIZE);
}

void Process::ReturnFreeMemory() {
    ::malloc_trim(0);
}

void Process::AllowManyOpenFiles() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace platform
