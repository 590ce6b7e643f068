#pragma once

#include <cstddef>

// The most bytes that operator new held at once, beyond what it held at the construction of this watch.
// It sees every thread, so watch only while one runs, and only the watch made last is right.
class HeldMemory {
public:
    HeldMemory();

    std::size_t Peak() const;

private:
    std::size_t m_start;
};
