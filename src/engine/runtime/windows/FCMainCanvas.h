#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/items/FGroup.h"
#include "engine/runtime/objects/FBaseController.h"
#include "engine/runtime/windows/AnimationUIData.h"
#include "engine/runtime/windows/WindowTypes.h"
#include "platform/render/components/Camera.h"
#include "platform/ui/UiRect.h"

namespace Kesmer {

class BasePlane;
class FCAnimator;
class FCUniversalPanel;
class ISkinRender;
class SkinCanvasControl;
struct FAnimatorData;

// The root of the library's UI, kept across scenes; "CommonControl/MainCanvas" shows the objects it needs.
// It holds the planes that windows are placed on and the atlas of the models shown in them, and plays the
// window animations: a clip moves five bones of the canvas, and the window's own bones copy them.
class FCMainCanvas : public FBaseController<FCMainCanvas> {
public:
    static constexpr int MaxBones = 5;
    // The `type` of a window animation.
    static constexpr int kOpening = 0;
    static constexpr int kClosing = 1;

    // "F_Bone_1" for 0.
    static std::string BoneName(int index);

    // A plane is switched on when it is first asked for.
    platform::Ref<platform::UiRect> GetLayer(LayerType type);
    // Puts the object on top of the plane's others, with no offsets from it.
    void SetLayer(LayerType layer, platform::SceneObject& go);

    platform::Ref<platform::Camera> GetMianCamera() const { return mUICamera; }
    // Whether the UI camera sees the render layer of that name.
    void ShowLayer(bool isShow, const std::string& layName);

    // Measures the screen again, after its size has changed.
    void UpdateWin();
    // The screen's extent in UI units and in world units.
    platform::Vec2Int UISize() const { return m_uiSize; }
    platform::Vec2Int UIWorldSize() const { return m_uiWorldSize; }
    // UI units for each pixel, and world units for each UI unit.
    platform::Vec2 UIUint() const { return m_uiUnit; }
    platform::Vec2 UIWorldRatio() const { return m_uiWorldRatio; }
    // Without a canvas, the size as it is.
    static platform::Vec2 GetUISizeToWorld(platform::Vec2 size);

    // One animation runs at a time, so one that is under way is finished first. So is this one when the
    // animator has no such clip.
    void PlayAnimation(BasePlane& p, const std::string& AnimationName, int type);
    // Ends the running animation: "Open" puts the window's bones back, and "Close" also releases it.
    void CallEvent(const std::string& even);

    // Both do nothing without a canvas.
    static void PushSkinRender(ISkinRender& render);
    static void PopSkinRender(ISkinRender& render);
    // Outlines the atlas's boxes for one frame.
    void Draw() const;

protected:
    void Init() override;
    void OnStart() override { Prepare(); }

private:
    void OnLateUpdate() override;

    // The set-up that needs the canvas's children awake. Whatever relies on it runs it early if it must.
    void Prepare();
    void InitBone();
    void CopyBones();
    void AnimationCall(const FAnimatorData& data);
    void FinishAnimation();
    void _PushSkinRender(ISkinRender& render);
    void _PopSkinRender(ISkinRender& render);

    platform::Vec2Int m_uiSize;
    platform::Vec2Int m_uiWorldSize;
    platform::Vec2 m_uiUnit;
    platform::Vec2 m_uiWorldRatio;
    bool m_isPrepared = false;

    platform::Ref<FCUniversalPanel> mMainPlane;
    platform::Ref<platform::Camera> mUICamera;
    platform::Ref<platform::UiRect> mLowPlane;
    platform::Ref<platform::UiRect> mUIPlane;
    platform::Ref<platform::UiRect> HigPlane;
    FGroup<platform::UiRect> mOtherPlane;
    std::shared_ptr<SkinCanvasControl> m_SkinCanvasControl;

    std::optional<AnimationUIData> mCurAnimationUIData;
    std::array<platform::Ref<platform::SceneObject>, MaxBones> mBones;
    platform::Ref<FCAnimator> mFAnimator;
};

}  // namespace Kesmer
