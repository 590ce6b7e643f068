/*
 * Lays out, draws and hit-tests the UI trees under the root canvases. The layout phase fits each
 * root and places what is under it. Drawing and hit tests walk the trees through Collect, each
 * with its own filter, so both work from the same order, back to front. On the way down, a UiState
 * carries placement, tint, clipping and the pointer setting from parent to child, while a SortKey
 * carries the stacking.
 */
#include "platform/ui/CanvasStack.h"

#include <algorithm>
#include <limits>

#include "platform/core/Runtime.h"
#include "platform/render/Batch2D.h"
#include "platform/render/Rendering.h"
#include "platform/render/components/Camera.h"
#include "platform/scene/Frame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

// Works from the top down, since a child is placed inside the rectangle its parent already has. An
// inactive child is skipped with everything under it.
void LayOutChildren(const SceneObject& object) {
    const Rect area = UiRect::Of(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        if (UiRect* rect = child.FindComponent<UiRect>()) rect->PlaceIn(area);
        LayOutChildren(child);
    }
    // Last, because a nested layout may just have resized one of the children.
    if (Layout* layout = object.FindComponent<Layout>(); layout && layout->IsRunning()) layout->Arrange();
}

// The casts cost more than the geometry, so they come last.
bool IsHit(const Component& source, const UiState& state, Vec2 screen) {
    if (!state.TakesPointer || (state.Clip && !state.Clip->Contains(screen))) return false;
    const std::optional<Vec2> local = state.Placed.ToLocal(screen);
    if (!local || !UiRect::Of(source.Object()).Contains(*local)) return false;
    const auto* graphic = dynamic_cast<const Graphic*>(&source);
    // For a graphic BlocksPointer alone decides; other components are hit only if they handle the
    // pointer.
    return graphic ? graphic->BlocksPointer : dynamic_cast<const PointerHandler*>(&source) != nullptr;
}

// Lets only graphics through, which the static_cast in Draw relies on.
bool IsSeen(const Component& source, const UiState& state) {
    if (state.Tint.a <= 0 || state.Shown.Scale() <= 0 || (state.Clip && state.Clip->IsEmpty())) return false;
    return dynamic_cast<const Graphic*>(&source) != nullptr;
}

}  // namespace

CanvasStack& CanvasStack::Get() {
    return Runtime::Slot<CanvasStack>();
}

CanvasStack::CanvasStack() {
    Frame::On(FramePhase::Layout).Add({this, &CanvasStack::UpdateLayout});
    Rendering::DrawCanvases().Add({this, &CanvasStack::Draw});
}

void CanvasStack::UpdateLayout() {
    for (const Ref<Canvas>& root : Roots()) {
        root->FitToScreen();
        LayOutChildren(root->Object());
    }
}

std::vector<Ref<SceneObject>> CanvasStack::HitTest(Vec2 screen) const {
    std::vector<Ref<SceneObject>> hits;
    const auto isHit = [screen](const Component& source, const UiState& state) {
        return IsHit(source, state, screen);
    };
    for (const Item& item : Collect(Roots(), isHit)) hits.emplace_back(item.Source->Object());
    // Several components of one object can be hit. They lie side by side, because they are
    // collected together under one key and the sort is stable, so unique is enough: panel, button,
    // button becomes panel, button. Reversing then puts the topmost object first.
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    std::ranges::reverse(hits);
    return hits;
}

void CanvasStack::Draw(const Camera* camera, Batch2D& batch) {
    std::vector<Ref<Canvas>> roots = Roots();
    // A null camera picks the roots that are bound to none.
    std::erase_if(roots, [camera](const Ref<Canvas>& root) { return root->WorldCamera() != camera; });
    for (const Item& item : Collect(roots, IsSeen)) {
        batch.SetClip(item.State.Clip);
        static_cast<Graphic*>(item.Source)->Draw(batch, item.State);
    }
    // Keeps the last item's clip from applying to whatever is drawn into the batch next.
    batch.SetClip(std::nullopt);
}

std::vector<Ref<Canvas>> CanvasStack::Roots() const {
    std::vector<Ref<Canvas>> roots = Canvases.Snapshot();
    // Nested canvases are dropped because the walk reaches them through their root; kept here,
    // their items would be collected twice.
    std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas->IsRoot(); });
    return roots;
}

std::vector<CanvasStack::Item> CanvasStack::Collect(const std::vector<Ref<Canvas>>& roots,
                                                    const Filter& isWanted) {
    std::vector<Item> items;
    for (const Ref<Canvas>& root : roots) {
        const Ref<Camera> camera = root->WorldCamera();
        // Keys sort in ascending order and later items are drawn on top, so infinity puts a canvas
        // without a camera above those of cameras with a finite depth.
        const float depth = camera ? camera->Depth : std::numeric_limits<float>::infinity();
        UiState state;
        state.Placed = state.Shown = ScreenMapping::Of(root->Object());
        state.CanvasScale = root->ScaleFactor();
        CollectTree(root->Object(), state, {depth, root->SortingLayer, root->SortingOrder}, isWanted, items);
    }
    // Must be stable: items with equal keys keep the order of the hierarchy, which decides what
    // lies on top.
    std::ranges::stable_sort(items, {}, &Item::Key);
    return items;
}

// The state and the key are taken by value, so what an object changes reaches its own subtree but
// not its siblings.
void CanvasStack::CollectTree(const SceneObject& object, UiState state, SortKey key, const Filter& isWanted,
                              std::vector<Item>& items) {
    if (const Canvas* canvas = object.FindComponent<Canvas>()) {
        // A nested canvas that is not running takes its whole subtree out of drawing and hit
        // tests.
        if (!canvas->IsRunning()) return;
        // The camera's depth is kept, so the override moves the subtree only among canvases of
        // equal depth. Order 5 under a root with layer 0 and order 0 puts it after the root's own
        // items.
        if (canvas->OverrideSorting) key = {std::get<float>(key), canvas->SortingLayer, canvas->SortingOrder};
    }
    // Effects get a pass of their own before any component is judged, so one that stands after a
    // graphic on the same object still applies to it.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        const auto* effect = component.IsRunning() ? dynamic_cast<const UiEffect*>(&component) : nullptr;
        if (effect) effect->Apply(state);
    }
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsRunning() && isWanted(component, state)) items.push_back({&component, state, key});
    }

    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        // Each child starts from a fresh copy with the effects above it applied. Placed, used by
        // the hit test, and Shown, used by the visibility test, are carried down separately.
        UiState inherited = state;
        inherited.Placed = state.Placed.ForChild(child);
        inherited.Shown = state.Shown.ForChild(child);
        CollectTree(child, inherited, key, isWanted, items);
    }
}

}  // namespace platform
