#pragma once

#include <functional>
#include <tuple>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/RunningList.h"
#include "platform/ui/UiEffect.h"

namespace platform {

class Batch2D;
class Camera;
class Canvas;
class Component;
class SceneObject;

// The running canvases. It lays them out, and keeps the one order in which their objects are drawn and hit.
class CanvasStack : public Tracked {
public:
    static CanvasStack& Get();

    // Joins the frame's layout phase and the drawing of the canvases.
    CanvasStack();

    RunningList<Canvas> Canvases;

    // Every frame ends with this; call it to read positions that a layout or a resize has yet to give.
    void UpdateLayout();

    // The objects that take the pointer at a screen point, topmost first.
    std::vector<Ref<SceneObject>> HitTest(Vec2 screen) const;

private:
    // Camera depth, sorting layer, sorting order.
    using SortKey = std::tuple<float, int, int>;
    using Filter = std::function<bool(const Component&, const UiState&)>;

    // A graphic or a pointer handler, with what it has inherited.
    struct Item {
        Component* Source;
        UiState State;
        SortKey Key;
    };

    void Draw(const Camera* camera, Batch2D& batch);
    std::vector<Ref<Canvas>> Roots() const;
    // From the bottom up.
    static std::vector<Item> Collect(const std::vector<Ref<Canvas>>& roots, const Filter& isWanted);
    static void CollectTree(const SceneObject& object, UiState state, SortKey key, const Filter& isWanted,
                            std::vector<Item>& items);
};

}  // namespace platform
