#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "FrameWork/Runtime/UI/BasePanel.h"
#include "FrameWork/Runtime/UI/XGroup.h"
#include "platform/animation/Tween.h"

namespace platform {
class Camera;
class CanvasGroup;
class UiRect;
}  // namespace platform

namespace Game {

class XImage;
class XText;

// Shows the floating tips, and the pop-up of granted rewards whose icons fly to the menu's counters. It is
// opened once, after the main menu, and stays open; anybody reaches it through the static functions.
class AutoTipPanel : public BasePanel {
public:
    using Images = std::vector<platform::Ref<XImage>>;

    // A tip that comes while another shows is dropped.
    static void ShowTip(std::string tip);
    // Only shows the rewards; paying them is up to the caller.
    static void ShowReward(std::span<const Reward> rewards);
    static void ShowReward(Reward reward) { ShowReward(std::span(&reward, 1)); }
    // The positions are ignored: the icons always fly to the counters.
    static void ShowReward(std::span<const std::pair<int, platform::Vec3>>, std::span<const Reward> rewards) {
        ShowReward(rewards);
    }

    void OnInit() override;

    // The listeners of the two events that the functions above raise.
    void ShowTip(ShowTipEvent evt);
    void ShowReward(ShowRewardEvent evt);

    // Sends the images off one after another, between two world points.
    void FlyReward(platform::Vec2 start, platform::Vec2 end, const Images& images) const;
    void Fly() {}

    static platform::Vec2 ScreenToLocal(const platform::SceneObject& go, platform::Vec2 screenPoint);
    // Where the centre of the object's rectangle is on the screen.
    static platform::Vec2 WorldToScreen(const platform::SceneObject& go);

private:
    void OnTipTweenStep(float progress);
    void OnTipTweenEnd();

    void RenderRewardItem(int index, FUniversalPanel& item);
    const Images& FlyingImagesOf(FUniversalPanel& item);
    void TakeFlyTargets();
    platform::Vec2 FlyTargetOf(int itemId);

    platform::Ref<platform::Camera> _UICamera;
    XGroup<FUniversalPanel> _RewardGroup;
    std::map<const FUniversalPanel*, Images> _FlyDict;
    std::map<int, platform::Vec2> _FlyPosDict;
    std::shared_ptr<const std::vector<Reward>> _RewardList;

    platform::Ref<platform::CanvasGroup> _TipCanvas;
    platform::Ref<platform::UiRect> _TipRect;
    platform::Ref<XText> _TipTxt;
    platform::Tween _TipTween;
};

}  // namespace Game
