#pragma once

namespace Game {

enum class PlatformType {
    Editor,
    Andriod,
    WebGL_Windows,
    WebGL_Phone,
    WX_Android,
    WX_IOS,
    WX_PC,
    WX_DevTools
};

// The kind of platform the game believes it runs on: `Editor` until the start-up says otherwise.
class PlatformHelper {
public:
    static Game::PlatformType PlatformType();
    static void SetPlatformType(Game::PlatformType type);
    static void InitPlatformInfo();

    static bool IsAndroid();
    // Any of the mini-game platforms.
    static bool IsWX();
    static bool IsEditor();
    static bool IsWindowPlay();
    static bool IsWX_Android();
    static bool IsWX_IOS();
    static bool IsWX_Devtools();

    // The battle's request for a vibration. No platform type produces one.
    static void Shake() {}
};

}  // namespace Game
