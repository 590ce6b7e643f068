/*
 * Lends a model to the atlas while its image is enabled. Enabling registers it with FCMainCanvas;
 * its rectangle arrives through InitMode, or UpdateMode after a repack, and both set the image's
 * texture and UV and move the model. A rectangle may come before or after Init: until Init has
 * run, mPosition is the bare centre, afterwards the centre plus the model's offset.
 */
#include "engine/runtime/atlas/FCSkinCanvasRender.h"

#include <utility>

#include "engine/runtime/atlas/SkinCanvasControl.h"
#include "engine/runtime/windows/FCMainCanvas.h"
#include "platform/core/Log.h"

namespace Kesmer {

using namespace platform;

void FCSkinCanvasRender::Describe(TypeBuilder<FCSkinCanvasRender>& type) {
    type.Field("Mode", &FCSkinCanvasRender::Mode)
        .Field("Raw", &FCSkinCanvasRender::Raw)
        .Field("mIsStatic", &FCSkinCanvasRender::mIsStatic)
        .TransientField("mLocalPosition", &FCSkinCanvasRender::mLocalPosition)
        .TransientField("mIsClone", &FCSkinCanvasRender::mIsClone);
}

void FCSkinCanvasRender::SetInfo(Ref<SceneObject> mode, Ref<RawImage> raw) {
    // Leaves the atlas while Mode is still the old model, because RemoveMode puts back whichever
    // model Mode names.
    OnDisable();
    Mode = std::move(mode);
    Raw = std::move(raw);
    // A copy of a render that was set up carries its old model's saved place; the new model keeps its own.
    mIsClone = false;
    // Measures again only if Init has already run; otherwise OnStart does it.
    if (std::exchange(mIsInit, false)) Init();
    if (IsRunning()) OnEnable();
}

void FCSkinCanvasRender::OnEnable() {
    // mIsShow stays false for an incomplete pair, so a later SetInfo can still push it.
    if (Mode && Raw && !std::exchange(mIsShow, true)) FCMainCanvas::PushSkinRender(*this);
}

void FCSkinCanvasRender::OnDisable() {
    if (std::exchange(mIsShow, false)) FCMainCanvas::PopSkinRender(*this);
}

void FCSkinCanvasRender::OnLateUpdate() {
    if (mIsStatic) UpdateMode();
}

void FCSkinCanvasRender::Init() {
    if (std::exchange(mIsInit, true) || !Mode || !Raw) return;
    if (std::exchange(mIsClone, true)) {
        Mode->SetLocalPosition(mLocalPosition);
    } else {
        mLocalPosition = Mode->LocalPosition();
    }
    mOffset = Mode->Position() - Raw->Object().Position();
    // With a rectangle already centred on (3, 2, 0) and an offset of (0.5, -1, 0), the model moves
    // to (3.5, 1, 0).
    ComputerPosition(mPosition);
}

void FCSkinCanvasRender::ComputerPosition(Vec3 positon) {
    // Expects a bare centre: a point that already contains the offset would get it twice.
    mPosition = mIsInit ? positon + mOffset : positon;
    if (mIsInit) UpdateMode();
}

void FCSkinCanvasRender::UpdateMode() {
    if (Mode) Mode->SetPosition(mPosition);
}

// The real size: a stretched image's size delta says how it differs from its parent's, not how big it is.
Vec2 FCSkinCanvasRender::ImageSize() const {
    return Raw ? UiRect::Of(Raw->Object()).Size() : Vec2(0);
}

void FCSkinCanvasRender::InitMode(const Rect& box, const SkinCanvasControl& control) {
    UpdateType(true, box, control);
}

void FCSkinCanvasRender::UpdateMode(const Rect&, const Rect& desBox, const SkinCanvasControl& control) {
    UpdateType(false, desBox, control);
}

void FCSkinCanvasRender::UpdateType(bool isInit, const Rect& box, const SkinCanvasControl& control) {
    if (Raw) {
        Raw->UvRect = control.GetUVRect(box);
        Raw->Picture = control.Texture();
    }
    if (!Mode) return;
    if (isInit) {
        constexpr int kLayer = Layers::Find(SkinCanvasControl::LAYER).value();
        // Includes inactive parts, or one switched on later would be on a layer that the atlas's
        // camera does not draw.
        Mode->ForEachInTree(Inactive::Include, [](SceneObject& part) { part.SetLayer(kLayer); });
    }
    ComputerPosition({box.Center(), 0});
}

void FCSkinCanvasRender::RemoveMode() {
    // Before Init has run, mLocalPosition does not yet hold this model's place.
    if (mIsInit && Mode) Mode->SetLocalPosition(mLocalPosition);
}

void FCSkinCanvasRender::SortExpand(bool isError) {
    if (isError && Mode && Raw)
        Log::Error("Mode:" + Mode->Name() + ",Raw:" + Raw->Object().Name() + ":导致扩容失败");
}

}  // namespace Kesmer
