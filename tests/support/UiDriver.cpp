/*
 * Finds scene objects by a path of names and works them through simulated pointer and key input.
 * Paths are resolved by FindAmong, starting at the scene's roots, and the functions that cannot do
 * without an object go through RequireUi. The input functions hand an event to Input and then step
 * the frame loop, so that the scene has handled it by the time they return.
 */
#include "support/UiDriver.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasStack.h"
#include "platform/ui/ScreenMapping.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/TextInput.h"

namespace support {

using namespace platform;

namespace {

void StepFrames(int count = 1) {
    for (int i = 0; i < count; ++i) Frame::Step(1.0 / 60);
}

// Resolves the first step of the path and calls itself on the children of what it found for the
// rest. For "Panel/Item#2" the first call looks for "Panel" with ordinal 1, and the second for
// "Item" with ordinal 2. It does not go back: if the first "Panel" has no second "Item", the
// result is empty even when another "Panel" has one.
Ref<SceneObject> FindAmong(const std::vector<Ref<SceneObject>>& trees, std::string_view path) {
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view name = step.substr(0, step.find('#'));
    int ordinal = name == step ? 1 : std::stoi(std::string(step.substr(name.size() + 1)));
    Ref<SceneObject> found;
    for (const Ref<SceneObject>& tree : trees) {
        tree->ForEachInTree(Inactive::Skip, [&](SceneObject& object) {
            // The ordinal counts down over all the trees together, and only for active objects of
            // that name. It passes zero once, so a later match cannot replace the one found.
            if (object.ActiveInHierarchy() && object.Name() == name && --ordinal == 0) found = object;
        });
    }
    return found && step != path ? FindAmong(found->Children(), path.substr(step.size() + 1)) : found;
}

}  // namespace

Ref<SceneObject> FindUi(std::string_view path) {
    return FindAmong(Scene::Roots(), path);
}

bool IsShown(std::string_view path) {
    return static_cast<bool>(FindUi(path));
}

SceneObject& RequireUi(std::string_view path) {
    const Ref<SceneObject> object = FindUi(path);
    if (!object) throw std::runtime_error("Nothing is shown at " + std::string(path));
    return *object;
}

std::string TextOf(std::string_view path) {
    return RequireUi(path).GetComponentInChildren<Label>()->Text();
}

Vec2 ScreenCenterOf(std::string_view path) {
    return ScreenCenterOf(RequireUi(path));
}

Vec2 ScreenCenterOf(const SceneObject& object) {
    // The centre comes from the laid out rectangle, so the layout is brought up to date first.
    CanvasStack::Get().UpdateLayout();
    return ScreenMapping::Of(object).ToScreen(UiRect::Of(object).Center());
}

bool IsReachable(std::string_view path) {
    return IsReachable(RequireUi(path));
}

bool IsReachable(const SceneObject& object) {
    const std::vector<Ref<SceneObject>> hits = CanvasStack::Get().HitTest(ScreenCenterOf(object));
    // Only the front hit counts as the one that gets the press. Anything in front that is not
    // within the object makes it unreachable, even if the object is further down the list.
    return !hits.empty() && hits.front()->IsWithin(object);
}

std::string FindPressPassingBy(const SceneObject& object) {
    // Points lie at 0, 40, 80 and so on in both directions, so a gap narrower than that can fall
    // between them.
    constexpr int kSpacing = 40;
    CanvasStack::Get().UpdateLayout();
    for (int y = 0; y < Screen::Height(); y += kSpacing) {
        for (int x = 0; x < Screen::Width(); x += kSpacing) {
            const std::vector<Ref<SceneObject>> hits = CanvasStack::Get().HitTest(Vec2(x, y));
            if (hits.empty() || !hits.front()->IsWithin(object)) return fmt::format("{}, {}", x, y);
        }
    }
    return "";
}

void Tap(std::string_view path) {
    TapAt(ScreenCenterOf(path));
}

void TapAt(Vec2 screen) {
    Input::PressPointer(screen);
    // The press gets a frame of its own, so that it is handled before the release arrives.
    StepFrames();
    Input::ReleasePointer(screen);
    StepFrames();
}

void Drag(std::string_view path, Vec2 toScreen) {
    DragBetween(ScreenCenterOf(path), toScreen);
}

void DragBetween(Vec2 fromScreen, Vec2 toScreen) {
    constexpr int kMoves = 5;
    constexpr int kRestingFrames = 15;
    Input::PressPointer(fromScreen);
    StepFrames();
    for (int move = 1; move <= kMoves; ++move) {
        // The last move is 5/5 and lands on the target itself: from x = 0 to x = 100 the pointer
        // goes to 20, 40, 60, 80 and 100.
        Input::MovePointer(glm::mix(fromScreen, toScreen, static_cast<float>(move) / kMoves));
        StepFrames();
    }
    // The pointer rests for 15 frames, a quarter of a second, so that the release does not follow
    // straight on a movement.
    StepFrames(kRestingFrames);
    Input::ReleasePointer(toScreen);
    StepFrames();
}

void TypeInto(std::string_view path, std::string text) {
    Tap(path);
    const Ref<TextInput> input = RequireUi(path).GetComponent<TextInput>();
    // The loop also stops when editing does, since Backspace would then no longer shorten the text
    // and the loop could run forever.
    while (input->IsEditing() && !input->Text().empty()) {
        Input::PressKey(Key::Backspace);
        StepFrames();
    }
    Input::TypeText(std::move(text));
    Input::PressKey(Key::Enter);
    StepFrames();
}

}  // namespace support
