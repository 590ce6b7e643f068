/*
 * Builds one draw list per call and hands it to the current back end. For each running camera,
 * PassOf lets the renderers on layers it sees draw into a PassBuilder, adds the debug lines,
 * finishes the builder, and only then raises the canvas event on the same pass. A last pass
 * belongs to no camera and carries just canvases. The back end, the event, the debug lines and the
 * list share one runtime slot.
 */
#include "platform/render/Rendering.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/Batch2D.h"
#include "platform/render/DrawList.h"
#include "platform/render/PassBuilder.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Screen.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/Renderer.h"
#include "platform/scene/RunningList.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

constexpr float kDebugLinePixels = 2;
// Order is compared first, so at 65536 the lines land over blended shapes of any lower order.
constexpr SortKey kDebugLineOrder{1 << 16};

struct DebugLine {
    Vec3 From, To;
    Color Tint;
    std::int64_t Frame;
};

struct RenderingState {
    NullRenderBackend Unseen;
    RenderBackend* Backend = nullptr;
    Event<const Camera*, Batch2D&> DrawCanvases;
    std::vector<DebugLine> DebugLines;
    DrawList List;
};

RenderingState& State() {
    return Runtime::Slot<RenderingState>();
}

// Textures are filled first, so that the screen shows them as they are in this frame.
std::vector<Camera*> CamerasInOrder() {
    std::vector<Camera*> cameras = Runtime::Slot<RunningList<Camera>>().All();
    // False sorts before true, so a camera with a target texture precedes those without one,
    // whatever their depths. Equal keys keep the list's order.
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
        return std::tuple(camera->TargetTexture == nullptr, camera->Depth);
    });
    return cameras;
}

void AddDebugLines(PassBuilder& builder) {
    for (const DebugLine& line : State().DebugLines) {
        const auto end = [&](Vec3 at) {
            // Ribbon widths are in world units: where a unit covers 50 pixels, 2 pixels become
            // 0.04. Each end has its own width, so perspective does not thin the far one.
            return RibbonPoint{at, kDebugLinePixels / builder.PixelsPerUnitAt(at), line.Tint};
        };
        builder.AddRibbon(std::array{end(line.From), end(line.To)}, nullptr, kDebugLineOrder);
    }
}

void AddCanvases(RenderPass& pass, const Camera* camera) {
    Batch2D batch(pass.Canvases);
    State().DrawCanvases.Raise(camera, batch);
    batch.Finish();
}

RenderPass PassOf(const Camera& camera) {
    RenderPass pass;
    pass.Target = camera.TargetTexture;
    if (camera.ClearsBackground) pass.Background = camera.Background;
    pass.ViewProjection = camera.ViewProjection();

    PassBuilder builder(camera, pass);
    for (Renderer* renderer : Runtime::Slot<RunningList<Renderer>>().All()) {
        if (!camera.Sees(renderer->Object().Layer())) continue;
        builder.SetStatic(renderer->Static);
        renderer->Draw(builder);
    }
    // The flag stays as the last renderer left it, and debug lines must not land in the static
    // layer.
    builder.SetStatic(false);
    if (camera.Sees(Layers::kDefault)) AddDebugLines(builder);
    builder.Finish();

    AddCanvases(pass, &camera);
    return pass;
}

}  // namespace

Event<const Camera*, Batch2D&>& Rendering::DrawCanvases() {
    return State().DrawCanvases;
}

const DrawList& Rendering::DrawFrame() {
    RenderingState& state = State();
    DrawList& list = state.List;
    list = {Screen::Width(), Screen::Height(), {}};
    for (const Camera* camera : CamerasInOrder()) list.Passes.push_back(PassOf(*camera));
    AddCanvases(list.Passes.emplace_back(), nullptr);
    // Each camera's pass reads the same lines, so they can go only after the last pass is built.
    state.DebugLines.clear();

    Backend().Draw(list);
    return list;
}

void Rendering::SetBackend(RenderBackend* backend) {
    State().Backend = backend;
}

RenderBackend& Rendering::Backend() {
    RenderingState& state = State();
    return state.Backend ? *state.Backend : state.Unseen;
}

void Rendering::DrawDebugLine(Vec3 from, Vec3 to, Color color) {
    // Frames that are stepped without being drawn must not pile their lines up.
    std::vector<DebugLine>& lines = State().DebugLines;
    if (!lines.empty() && lines.back().Frame != Time::FrameCount()) lines.clear();
    lines.push_back({from, to, color, Time::FrameCount()});
}

}  // namespace platform
