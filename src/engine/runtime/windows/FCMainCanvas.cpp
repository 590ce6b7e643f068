/*
 * Sets up the root canvas of the UI and runs what depends on it: planes, screen measures, window
 * animations and the skin atlas. Init finds the fixed planes and makes the numbered ones; Prepare
 * adds the measures and the bones, and runs ahead of OnStart when an animation or a skin render
 * comes first. A running animation sits in mCurAnimationUIData: PlayAnimation fills it,
 * OnLateUpdate copies the bones while it is there, and CallEvent empties it.
 */
#include "engine/runtime/windows/FCMainCanvas.h"

#include <utility>

#include "engine/runtime/animation/FCAnimator.h"
#include "engine/runtime/atlas/SkinCanvasControl.h"
#include "engine/runtime/items/FCUniversalPanel.h"
#include "engine/runtime/windows/BasePlane.h"
#include "platform/core/text/NumberText.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace Kesmer {

using namespace platform;

namespace {

// LT_Hig is 11, so planes 0 to 10, LT_Down_Down to LT_Up_Up, are made from the template. LT_Low
// (-1) and LT_Hig lie outside that range and have objects of their own.
constexpr int kMadePlanes = static_cast<int>(LayerType::LT_Hig);
constexpr int kFirstAtlasSide = 512;
constexpr const char* kOpenKey = "Open";
constexpr const char* kCloseKey = "Close";

const char* EndKeyOf(const AnimationUIData& animation) {
    return animation.IsClosing() ? kCloseKey : kOpenKey;
}

// Names the plane after the LayerType whose value is its index, so plane 5 is LT_Normal, and
// leaves it off until GetLayer asks for it.
void PreparePlane(int index, UiRect& plane) {
    for (const auto& [name, value] : TypeOf<LayerType>().Enumerators) {
        if (value == index) plane.Object().SetName(std::string(name));
    }
    plane.SetAnchoredPosition3D(Vec3(0));
    plane.SetSizeDelta(Vec2(0));
    plane.Object().SetActive(false);
}

}  // namespace

std::string FCMainCanvas::BoneName(int index) {
    return "F_Bone_" + NumberText::Write(index + 1);
}

void FCMainCanvas::Init() {
    Object().KeepAcrossScenes();
    mMainPlane = GetComponent<FCUniversalPanel>();
    mUICamera = mMainPlane->GetFObject<Camera>("F_Camera");
    mLowPlane = mMainPlane->GetFObject<UiRect>("F_LowPlane");
    mLowPlane->Object().SetActive(false);
    HigPlane = mMainPlane->GetFObject<UiRect>("F_HigPlane");
    HigPlane->Object().SetActive(false);

    mOtherPlane.Init(mMainPlane->GetFObject<UiRect>("F_Plane"), PreparePlane, 0);
    mOtherPlane.Refurbish(kMadePlanes);
    mUIPlane = mOtherPlane[static_cast<int>(LayerType::LT_Normal)];
}

void FCMainCanvas::Prepare() {
    // The flag is set before the work, so a second call returns at once, whether it comes later
    // from OnStart or from within the set-up itself.
    if (std::exchange(m_isPrepared, true)) return;
    UpdateWin();
    InitBone();
}

void FCMainCanvas::InitBone() {
    mFAnimator = mMainPlane->GetFObject<FCAnimator>("F_UIAnimator");
    mFAnimator->RegEvent({this, &FCMainCanvas::AnimationCall});
    // Bones 0 to 4 are the objects F_Bone_1 to F_Bone_5. CopyBones dereferences them without a
    // check, so the canvas must have all five.
    for (int i = 0; i < MaxBones; ++i) mBones[i] = mMainPlane->GetFObject(BoneName(i));
}

void FCMainCanvas::OnLateUpdate() {
    CopyBones();
    if (m_SkinCanvasControl) m_SkinCanvasControl->PlaceCamera();
}

Ref<UiRect> FCMainCanvas::GetLayer(LayerType type) {
    Ref<UiRect> plane = mOtherPlane[static_cast<int>(type)];
    if (type == LayerType::LT_Low) plane = mLowPlane;
    if (type == LayerType::LT_Hig) plane = HigPlane;
    plane->Object().SetActive(true);
    return plane;
}

void FCMainCanvas::SetLayer(LayerType layer, SceneObject& go) {
    go.SetParent(GetLayer(layer)->Object(), Keep::LocalPose);
    if (UiRect* rect = go.FindComponent<UiRect>()) return ZefraManager::NormalRect(*rect);
    go.SetLocalPosition(Vec3(0));
    go.SetLocalScale(Vec3(1));
    go.SetLocalRotation({});
}

void FCMainCanvas::ShowLayer(bool isShow, const std::string& layName) {
    // An unknown name is layer -1, which wraps round to the last.
    const auto bit = static_cast<int>(Layers::MaskOf(Layers::Find(layName).value_or(Layers::kCount - 1)));
    mUICamera->CullingMask = isShow ? mUICamera->CullingMask | bit : mUICamera->CullingMask & ~bit;
}

// Carries two opposite corners of the screen into the plane's local space and takes their
// difference as the screen's extent in UI units. A 1920 by 1080 screen that spans 1280 by 720 on
// the plane gives an m_uiUnit of 2/3 on both axes.
void FCMainCanvas::UpdateWin() {
    const SceneObject& plane = mUIPlane->Object();
    if (const Ref<Canvas> canvas = plane.GetComponentInParent<Canvas>()) canvas->FitToScreen();

    const auto onPlane = [&](Vec3 screen) { return plane.ToLocal(mUICamera->ScreenToWorldPoint(screen)); };
    const Vec3 diagonal = onPlane(Vec3(Screen::Size(), 0)) - onPlane(Vec3(1));
    const Vec2 size = glm::abs(Vec2(diagonal));
    const Vec2 worldSize = glm::abs(Vec2(plane.ToWorld(Vec3(size, diagonal.z)) - plane.Position()));
    m_uiSize = size;
    m_uiUnit = size / Screen::Size();
    m_uiWorldSize = worldSize;
    // Divides the values that still have their fractions, not the integer members: where 1280
    // units span 12.8 in the world the ratio is 0.01, although m_uiWorldSize holds 12.
    m_uiWorldRatio = worldSize / size;
}

Vec2 FCMainCanvas::GetUISizeToWorld(Vec2 size) {
    return instance() ? size * instance()->m_uiWorldRatio : size;
}

void FCMainCanvas::PlayAnimation(BasePlane& p, const std::string& AnimationName, int type) {
    Prepare();
    // A release may itself start an animation.
    while (mCurAnimationUIData) FinishAnimation();

    // Any type other than kOpening is played as a closing, and that choice decides which end key
    // is waited for.
    mCurAnimationUIData.emplace(p, AnimationName, type != kOpening);
    mFAnimator->AddEventName(AnimationName, 1, EndKeyOf(*mCurAnimationUIData));
    mFAnimator->Play(AnimationName, 0);
    CopyBones();
    // Without the clip no end event would come, and the animation would stay in its slot, so it is
    // ended here.
    if (!mFAnimator->GetAnimation(AnimationName)) FinishAnimation();
}

void FCMainCanvas::CopyBones() {
    if (!mCurAnimationUIData) return;
    for (int i = 0; i < MaxBones; ++i) mCurAnimationUIData->Play(i, *mBones[i]);
}

void FCMainCanvas::AnimationCall(const FAnimatorData& data) {
    // A clip that serves for opening and for closing carries both end events.
    const auto& running = mCurAnimationUIData;
    if (running && data.Name == running->AnimationName() && data.Key == EndKeyOf(*running))
        CallEvent(data.Key);
}

// Needs a running animation, because the optional is read without a check.
void FCMainCanvas::FinishAnimation() {
    CallEvent(EndKeyOf(*mCurAnimationUIData));
}

void FCMainCanvas::CallEvent(const std::string& even) {
    // Taken out before Reset, so that an animation started by Reset finds the slot free and is not
    // wiped afterwards. A second call finds nothing to end. A key other than the two empties the
    // slot without a Reset.
    const std::optional<AnimationUIData> ended = std::exchange(mCurAnimationUIData, std::nullopt);
    if (ended && (even == kOpenKey || even == kCloseKey)) ended->Reset(even == kCloseKey);
}

void FCMainCanvas::PushSkinRender(ISkinRender& render) {
    if (instance()) instance()->_PushSkinRender(render);
}

void FCMainCanvas::PopSkinRender(ISkinRender& render) {
    if (instance()) instance()->_PopSkinRender(render);
}

// The atlas control is made on the first push and kept from then on; until then popping and
// drawing do nothing.
void FCMainCanvas::_PushSkinRender(ISkinRender& render) {
    Prepare();
    if (!m_SkinCanvasControl)
        m_SkinCanvasControl = std::make_shared<SkinCanvasControl>(*this, kFirstAtlasSide, kFirstAtlasSide);
    m_SkinCanvasControl->Push(render, true);
}

void FCMainCanvas::_PopSkinRender(ISkinRender& render) {
    if (m_SkinCanvasControl) m_SkinCanvasControl->Pop(render);
}

void FCMainCanvas::Draw() const {
    if (m_SkinCanvasControl) m_SkinCanvasControl->Draw();
}

}  // namespace Kesmer
