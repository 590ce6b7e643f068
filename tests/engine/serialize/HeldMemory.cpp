/*
 * Replaces the global allocation operators so that the usable size of each block counts towards
 * one atomic total. A watch sets the ceiling and the peak from that total, and its destructor
 * lifts the ceiling. Peak subtracts what was held at the start.
 */
#include "engine/serialize/HeldMemory.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::size_t> most{SIZE_MAX};

}  // namespace

HeldMemory::HeldMemory(std::size_t ceiling) : m_start(held) {
    peak = m_start;
    most = ceiling > SIZE_MAX - m_start ? SIZE_MAX : m_start + ceiling;
}

HeldMemory::~HeldMemory() {
    most = SIZE_MAX;
}

std::size_t HeldMemory::Peak() const {
    return peak - std::min<std::size_t>(peak, m_start);
}

// The array and no-throw forms of the standard library call these.
void* operator new(std::size_t size) {
    if (size > most - std::min<std::size_t>(most, held)) throw std::bad_alloc();
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    const std::size_t now = held += malloc_usable_size(memory);
    std::size_t highest = peak;
    // A failed exchange reloads highest, so the loop ends once the stored peak is at least now.
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    if (!memory) return;
    held -= malloc_usable_size(memory);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
