/*
 * Turns two events into on-screen effects. The static functions raise the events; `OnInit`
 * subscribes the member functions of the same names, so callers need no reference to the panel. A
 * tip is one tween that lifts and fades a single shared text. Rewards become rows of a group: each
 * row pops up, then hands its icon copies to `FlyReward`, which moves them to the counter whose
 * position was read from the main menu.
 */
#include "Scripts/SmallGame/Display/Panel/AutoTipPanel.h"

#include <fmt/format.h>

#include "FrameWork/Runtime/Audio.h"
#include "FrameWork/Runtime/Log.h"
#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "FrameWork/Runtime/UI/UIManager.h"
#include "FrameWork/Runtime/UI/Widgets.h"
#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Display/Panel/MainPanel.h"
#include "Scripts/SmallGame/Display/Panel/PanelSprites.h"
#include "platform/render/components/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"

namespace Game {

using namespace platform;

namespace {

constexpr float kTipSeconds = 2;
constexpr float kTipRise = 320;
// Shares of the tip's time.
constexpr float kTipFadeStart = 0.66f;
// The fade runs from 0.66 to 0.99 of the two seconds, that is from 1.32 s to 1.98 s.
constexpr float kTipFadeLength = 0.33f;

constexpr float kPopSeconds = 0.8f;
// The fifth image waits 4 × 0.133 s, hovers 0.2 s and flies 0.4 s, so it lands about 1.13 s after
// the pop-up has finished.
constexpr int kFlyingImages = 5;
constexpr float kSecondsBetweenImages = 0.1333333f;
constexpr float kHoverSeconds = 0.19999994f;
constexpr float kFlightSeconds = 0.3999999f;

}  // namespace

void AutoTipPanel::ShowTip(std::string tip) {
    if (!tip.empty()) EventManger::Instance().Excute(ShowTipEvent{std::move(tip)});
}

void AutoTipPanel::ShowReward(std::span<const Reward> rewards) {
    if (rewards.empty()) return;
    // The span may point at a short-lived value, such as the parameter of the single-reward
    // overload, so the event gets its own copy of the rewards.
    EventManger::Instance().Excute(
        ShowRewardEvent{std::make_shared<std::vector<Reward>>(rewards.begin(), rewards.end())});
}

void AutoTipPanel::OnInit() {
    BasePanel::OnInit();
    _UICamera = Object().GetComponentInParent<Canvas>()->WorldCamera();
    _RewardGroup.Init(GetFObject<FUniversalPanel>("F_RewardItem"), {this, &AutoTipPanel::RenderRewardItem},
                      0);

    _TipRect = GetFObject<UiRect>("F_TipContent");
    _TipCanvas = _TipRect->GetComponent<CanvasGroup>();
    _TipTxt = GetFObject<XText>("F_TipTxt");
    _TipCanvas->SetAlpha(0);

    TakeFlyTargets();
    // The casts pick the listeners out of the static functions of the same names.
    SubEvent<ShowTipEvent>({this, static_cast<void (AutoTipPanel::*)(ShowTipEvent)>(&AutoTipPanel::ShowTip)});
    SubEvent<ShowRewardEvent>(
        {this, static_cast<void (AutoTipPanel::*)(ShowRewardEvent)>(&AutoTipPanel::ShowReward)});
}

// World points are turned into screen points first, because each icon is placed in its parent's
// local space and the screen is the common ground between the two.
void AutoTipPanel::FlyReward(Vec2 start, Vec2 end, const Images& images) const {
    const Vec2 screenStart = _UICamera->WorldToScreenPoint({start, 0});
    const Vec2 screenEnd = _UICamera->WorldToScreenPoint({end, 0});
    float delay = 0;
    for (const Ref<XImage>& image : images) {
        SceneObject& icon = image->Object();
        const SceneObject& space = *icon.Parent();
        icon.SetLocalPosition({ScreenToLocal(space, screenStart), 0});
        Tween::Sequence(icon)
            .AppendInterval(delay)
            .AppendCallback([image] { image->Object().SetActive(true); })
            .AppendInterval(kHoverSeconds)
            .Append(Tween::Move(icon, {ScreenToLocal(space, screenEnd), 0}, kFlightSeconds))
            .AppendCallback([image] { image->Object().SetActive(false); })
            .SetEase(Ease::OutQuad);
        delay += kSecondsBetweenImages;
    }
}

Vec2 AutoTipPanel::ScreenToLocal(const SceneObject& go, Vec2 screenPoint) {
    return go.GetComponent<UiRect>()->ScreenToLocal(screenPoint);
}

Vec2 AutoTipPanel::WorldToScreen(const SceneObject& go) {
    const UiRect& rect = *go.GetComponent<UiRect>();
    return rect.LocalToScreen(rect.LocalRect().Center());
}

void AutoTipPanel::ShowTip(ShowTipEvent evt) {
    if (_TipTween.IsRunning()) return;
    _TipTxt->SetText(std::move(evt.Tip));
    _TipCanvas->SetAlpha(1);
    // The previous tip left the text at the top of its rise, so it goes back to the start at once,
    // without waiting for the tween's first step.
    OnTipTweenStep(0);
    _TipTween = Tween::Value(*this, 0, 1, kTipSeconds, {this, &AutoTipPanel::OnTipTweenStep})
                    .OnComplete({this, &AutoTipPanel::OnTipTweenEnd});
}

void AutoTipPanel::OnTipTweenStep(float progress) {
    _TipRect->SetAnchoredPosition({0, progress * kTipRise});
    if (progress > kTipFadeStart) _TipCanvas->SetAlpha(1 - (progress - kTipFadeStart) / kTipFadeLength);
}

void AutoTipPanel::OnTipTweenEnd() {
    _TipCanvas->SetAlpha(0);
    _TipTween = {};
}

void AutoTipPanel::ShowReward(ShowRewardEvent evt) {
    // `RenderRewardItem` gets just an index, so the list has to be in place before the group is
    // refreshed.
    _RewardList = std::move(evt.RewardList);
    if (!_RewardList || _RewardList->empty()) return;
    Audio::Instance()->PlaySound("Sound/Reward");
    _RewardGroup.Refresh(static_cast<int>(_RewardList->size()));
}

void AutoTipPanel::RenderRewardItem(int index, FUniversalPanel& item) {
    const Reward reward = _RewardList->at(index);
    const cfg::Item* row = Config::Table().TbItem().GetOrDefault(reward.Id);
    // An id without a row in the item table has no icon to show; its row is logged and hidden, and
    // the other rewards still appear.
    if (!row) {
        Log::Warning(fmt::format("A reward of the unknown item {} is not shown", reward.Id));
        return item.Object().SetActive(false);
    }
    ResLoader::SwitchSprite(item.GetFObject<XImage>("S_Icon"), PanelSprites::kItem, row->IconRes);
    item.GetFObject<XText>("S_Num")->SetText(fmt::format("×{0}", reward.Num));
    for (const Ref<XImage>& image : FlyingImagesOf(item)) {
        // The copies stay hidden during the pop-up; `FlyReward` switches each one on when its turn
        // comes.
        image->Object().SetActive(false);
        ResLoader::SwitchSprite(image, PanelSprites::kItem, row->IconRes);
    }

    const Ref<SceneObject> popUp = item.GetFObject("S_ShowItem");
    // Runs once the pop-up has grown, by when another event may have replaced `_RewardList`, so it
    // keeps its own copy of the reward.
    const auto sendOff = [this, popUp, reward, source = Ref<FUniversalPanel>(item)] {
        FlyReward(source->Object().Position(), FlyTargetOf(reward.Id), FlyingImagesOf(*source));
        popUp->SetLocalScale(Vec3(0));
    };
    popUp->SetLocalScale(Vec3(0));
    Tween::Scale(*popUp, Vec3(1), kPopSeconds).SetEase(Ease::OutBounce).OnComplete({this, sendOff});
}

// Looks the images up once per row and keeps them under the row's address. The names count from 1:
// an empty list asks for `S_Item1`, and the loop ends after `S_Item5`. The returned reference
// stays valid when other rows are added, since a `std::map` does not move its elements.
const AutoTipPanel::Images& AutoTipPanel::FlyingImagesOf(FUniversalPanel& item) {
    Images& images = _FlyDict[&item];
    while (images.size() < kFlyingImages) {
        images.push_back(item.GetFObject<XImage>(fmt::format("S_Item{}", images.size() + 1)));
    }
    return images;
}

void AutoTipPanel::TakeFlyTargets() {
    const Ref<MainPanel> menu = UIManager::Instance().Get<MainPanel>();
    // Without a menu the positions read earlier are kept.
    if (!menu) return;
    _FlyPosDict[Reward::kGold] = menu->GetFObject("F_Gold")->Position();
    _FlyPosDict[Reward::kEnergy] = menu->GetFObject("F_Energy")->Position();
}

Vec2 AutoTipPanel::FlyTargetOf(int itemId) {
    // The counters move when the window is resized.
    TakeFlyTargets();
    const auto target = _FlyPosDict.find(itemId);
    // An item that has no counter flies to the world origin.
    return target == _FlyPosDict.end() ? Vec2(0) : target->second;
}

}  // namespace Game
