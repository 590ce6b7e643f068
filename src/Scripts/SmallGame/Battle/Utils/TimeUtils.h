#pragma once

namespace SmallGame {

// The length of the battle's fixed step, and the switch that halts it.
class TimeUtils {
public:
    static constexpr float DefaultFrameTime = 0.025f;

    // The scaled seconds that one tick takes. It stays between 1/64 and 64 times the default, since a step
    // that shrinks without bound ends in a frame whose ticks never finish.
    static float FrameTime() { return Current().FrameTime; }
    static void SetFrameTime(float frameTime);

    static bool IsStop() { return Current().IsStop; }
    static void SetIsStop(bool isStop) { Current().IsStop = isStop; }

    static void ResetTime() { Current() = {}; }

private:
    struct State {
        float FrameTime = DefaultFrameTime;
        bool IsStop = false;
    };

    static State& Current();
};

}  // namespace SmallGame
