#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"

// Works the UI as a player does: through the pointer and the keys, stepping the frames that this takes.
//
// A path is a row of object names such as "TaskPanel/F_TaskItem#2/S_Btn". Each is looked for among the active
// objects anywhere under the one before, and "#2" takes the second of that name.
namespace support {

// Empty when no such object is active.
platform::Ref<platform::SceneObject> FindUi(std::string_view path);
bool IsShown(std::string_view path);

// The rest throw when the path finds nothing.
platform::SceneObject& RequireUi(std::string_view path);
// The text of the first label at or under the object.
std::string TextOf(std::string_view path);
// The middle of the object's rectangle, in screen pixels.
platform::Vec2 ScreenCenterOf(std::string_view path);
platform::Vec2 ScreenCenterOf(const platform::SceneObject& object);
// Whether a press on the middle of the object would reach it, and not something that covers it.
bool IsReachable(std::string_view path);
bool IsReachable(const platform::SceneObject& object);
// The first point of a coarse grid over the screen where a press would reach something outside the object,
// as "x, y"; empty when the object takes every press.
std::string FindPressPassingBy(const platform::SceneObject& object);

// Presses and releases in the middle of the object; whatever is on top there gets the click.
void Tap(std::string_view path);
void TapAt(platform::Vec2 screen);
// Presses, moves over several frames, comes to rest and releases.
void Drag(std::string_view path, platform::Vec2 toScreen);
void DragBetween(platform::Vec2 fromScreen, platform::Vec2 toScreen);
// Taps a text input, replaces what it holds and presses Enter.
void TypeInto(std::string_view path, std::string text);

}  // namespace support
