#pragma once

#include <cstddef>
#include <cstdint>

// The most bytes that operator new held at once, beyond what it held at the construction of this watch.
// Beyond `ceiling` more, operator new throws `std::bad_alloc`, so that a test of a bound fails without
// taking the machine's memory. It sees every thread, so watch only while one runs, one watch at a time.
class HeldMemory {
public:
    explicit HeldMemory(std::size_t ceiling = SIZE_MAX);
    ~HeldMemory();
    HeldMemory(const HeldMemory&) = delete;
    HeldMemory& operator=(const HeldMemory&) = delete;

    std::size_t Peak() const;

private:
    std::size_t m_start;
};
