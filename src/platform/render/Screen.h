#pragma once

#include "platform/core/Math.h"

namespace platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The surface the game is shown on, in real pixels with the origin at the bottom left. The window keeps it
// up to date; without a window it is 540 x 960 until a test says otherwise.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int Width();
    static int Height();
    static Vec2 Size();
    // Also makes the whole screen safe again.
    static void SetSize(int width, int height);

    // The part that no notch or rounded corner hides.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);

    // How the device is held, which does not follow from the size: a wide window is still upright.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace platform
