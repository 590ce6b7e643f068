/*
 * Keeps the platform type in a runtime slot and answers each question by comparing the value held
 * there. The slot is read anew every time, so a new type counts from the next question on.
 */
#include "FrameWork/Runtime/PlatformHelper.h"

#include "platform/core/Runtime.h"

namespace Game {

using enum PlatformType;

PlatformType PlatformHelper::PlatformType() {
    // Inside the class the bare name means this method, hence the qualified enum.
    return platform::Runtime::Slot<Game::PlatformType>();
}

void PlatformHelper::SetPlatformType(Game::PlatformType type) {
    platform::Runtime::Slot<Game::PlatformType>() = type;
}

void PlatformHelper::InitPlatformInfo() {
    SetPlatformType(Andriod);
}

bool PlatformHelper::IsAndroid() {
    return PlatformType() == Andriod;
}

bool PlatformHelper::IsWX() {
    // Relies on the order of the enumerators: the WX ones must stay adjacent, with these two at
    // the ends.
    return PlatformType() >= WX_Android && PlatformType() <= WX_DevTools;
}

bool PlatformHelper::IsEditor() {
    return PlatformType() == Editor;
}

bool PlatformHelper::IsWindowPlay() {
    return IsEditor() || PlatformType() == WebGL_Windows;
}

bool PlatformHelper::IsWX_Android() {
    return PlatformType() == WX_Android;
}

bool PlatformHelper::IsWX_IOS() {
    return PlatformType() == WX_IOS;
}

bool PlatformHelper::IsWX_Devtools() {
    return PlatformType() == WX_DevTools;
}

}  // namespace Game
