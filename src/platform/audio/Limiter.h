#pragma once

#include <span>

namespace platform {

// Keeps a mix within full scale. Where many sounds add up to more, all of it is turned down at once and
// then gently up again, which is far less noticeable than the crackle of cut-off peaks. Anything quieter
// passes unchanged.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    explicit Limiter(int sampleRate);

    // The next stretch of the mix, left and right in turn.
    void Process(std::span<float> samples);

private:
    float m_decayPerFrame;
    // The latest peak above the ceiling, sinking back to it.
    float m_level = kCeiling;
};

}  // namespace platform
