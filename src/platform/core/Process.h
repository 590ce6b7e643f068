#pragma once

#include <cstdint>

namespace platform {

// What the program costs the machine.
class Process {
public:
    // Summed over all its threads, since it started.
    static double ProcessorSeconds();
    static int ProcessorCount();
    // The bytes that it holds in physical memory.
    static std::int64_t WorkingSet();

    // Gives the heap's free pages back to the system.
    static void ReturnFreeMemory();
    // Lifts its limit on open files, often 1024, to the most that the system grants.
    static void AllowManyOpenFiles();
};

}  // namespace platform
