#include "platform/ui/CanvasStack.h"

#include <algorithm>
#include <limits>

#include "platform/core/Runtime.h"
#include "platform/render/Batch2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Frame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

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

bool IsHit(const Component& source, const UiState& state, Vec2 screen) {
    const auto* graphic = dynamic_cast<const Graphic*>(&source);
    if (!state.TakesPointer || (graphic && !graphic->BlocksPointer)) return false;
    if (state.Clip && !state.Clip->Contains(screen)) return false;
    const std::optional<Vec2> local = state.Placed.ToLocal(screen);
    return local && UiRect::Of(source.Object()).Contains(*local);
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
    for (const Item& item : Collect(Roots())) {
        if (IsHit(*item.Source, item.State, screen)) hits.emplace_back(item.Source->Object());
    }
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    std::ranges::reverse(hits);
    return hits;
}

void CanvasStack::Draw(const Camera* camera, Batch2D& batch) {
    std::vector<Ref<Canvas>> roots = Roots();
    std::erase_if(roots, [camera](const Ref<Canvas>& root) { return root->WorldCamera() != camera; });
    for (const Item& item : Collect(roots)) {
        auto* graphic = dynamic_cast<Graphic*>(item.Source);
        if (!graphic || item.State.Tint.a <= 0 || item.State.Shown.Scale() <= 0) continue;
        if (item.State.Clip && item.State.Clip->IsEmpty()) continue;
        batch.SetClip(item.State.Clip);
        graphic->Draw(batch, item.State);
    }
    batch.SetClip(std::nullopt);
}

std::vector<Ref<Canvas>> CanvasStack::Roots() const {
    std::vector<Ref<Canvas>> roots = Canvases.Snapshot();
    std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas->IsRoot(); });
    return roots;
}

std::vector<CanvasStack::Item> CanvasStack::Collect(const std::vector<Ref<Canvas>>& roots) {
    std::vector<Item> items;
    for (const Ref<Canvas>& root : roots) {
        const Ref<Camera> camera = root->WorldCamera();
        const float depth = camera ? camera->Depth : std::numeric_limits<float>::infinity();
        UiState state;
        state.Placed = state.Shown = ScreenMapping::Of(root->Object());
        state.CanvasScale = root->ScaleFactor();
        CollectTree(root->Object(), state, {depth, root->SortingLayer, root->SortingOrder}, items);
    }
    std::ranges::stable_sort(items, {}, &Item::Key);
    return items;
}

void CanvasStack::CollectTree(const SceneObject& object, UiState state, SortKey key,
                              std::vector<Item>& items) {
    if (const Canvas* canvas = object.FindComponent<Canvas>()) {
        if (!canvas->IsRunning()) return;
        if (canvas->OverrideSorting) key = {std::get<float>(key), canvas->SortingLayer, canvas->SortingOrder};
    }
    const std::size_t firstOwn = items.size();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = &object.ComponentAt(i);
        if (!component->IsRunning()) continue;
        if (const auto* effect = dynamic_cast<UiEffect*>(component)) effect->Apply(state);
        if (dynamic_cast<Graphic*>(component) || dynamic_cast<PointerHandler*>(component)) {
            items.push_back({component, {}, key});
        }
    }
    for (std::size_t i = firstOwn; i < items.size(); ++i) items[i].State = state;

    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        UiState inherited = state;
        inherited.Placed = state.Placed.ForChild(child);
        inherited.Shown = state.Shown.ForChild(child);
        CollectTree(child, inherited, key, items);
    }
}

}  // namespace platform
