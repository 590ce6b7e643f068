#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace support {

// Plays the running game by chance: through the pointer, and by what a device does to a program unasked.
// Blind chance would never finish a battle, so it mostly aims at what is on the screen, and its mood decides
// whether it fights or lets the enemy come. The same seed always does the same.
class Monkey {
public:
    // The monkey steps the frames, and calls `afterFrame` after each.
    Monkey(std::uint64_t seed, std::function<void()> afterFrame);

    // One gesture or mishap. The pointer is up again afterwards.
    void Act();

private:
    enum class Mood { Fighting, Idle, Frantic };

    void ActInBattle();
    void ActAtRandom();
    void Disturb();

    void Attack();
    void Dither();
    void CastSkill();
    void PressButton();
    void Tap(platform::Vec2 point);
    void Drag(platform::Vec2 from, platform::Vec2 to);
    void Wait(int frames);

    platform::Vec2 AnyPoint();
    platform::Vec2 AnyTower();
    std::optional<platform::Vec2> AnyButton();

    template <class List>
    auto Pick(const List& list) {
        return list[m_random.Range(0, static_cast<int>(std::size(list)))];
    }

    platform::Random m_random;
    std::function<void()> m_afterFrame;
    Mood m_mood = Mood::Fighting;
    std::size_t m_casts = 0;
    double m_frameSeconds = 1.0 / 60;
};

}  // namespace support
