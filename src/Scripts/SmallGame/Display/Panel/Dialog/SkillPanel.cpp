/*
 * Lists the skills of the config table, one row each, and sells their next level for gold. A row
 * is drawn from the skill's saved level and the level table, and its button carries the row's
 * index and price to `Purchase`. After a purchase the row is drawn again, which gives the button
 * the price of the following level.
 */
#include "Scripts/SmallGame/Display/Panel/Dialog/SkillPanel.h"

#include <fmt/format.h>

#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "FrameWork/Runtime/UI/Widgets.h"
#include "FrameWork/Runtime/UI/XButton.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/MoreResourcePanel.h"
#include "Scripts/SmallGame/Display/Panel/PanelSprites.h"
#include "platform/core/text/NumberText.h"

namespace Game {

using namespace platform;

void SkillPanel::OnInit() {
    BasePanel::OnInit();
    BindButton("F_CloseBtn", {this, &SkillPanel::OnClickCloseBtn});
    // The position in this list is the row's index in the group, which `RenderSkillItem` and
    // `Purchase` rely on.
    _SkillCfgs = Config::Table().TowerGameMagicTypeAsset().DataList();
    _SkillGroup.Init(GetFObject<FUniversalPanel>("F_SkillItem"), {this, &SkillPanel::RenderSkillItem}, 0);
    Refresh();
}

void SkillPanel::Refresh() {
    _SkillGroup.Refresh(static_cast<int>(_SkillCfgs.size()));
}

void SkillPanel::RenderSkillItem(int index, FUniversalPanel& item) {
    const cfg::tower_game_magic_levelAsset& levels = Config::Table().TowerGameMagicLevelAsset();
    const cfg::tower_game_magic_typeProperty& skill = _SkillCfgs[index];
    const int level = Data::GetSkillLv(skill.TowerMagicId);
    // Level 0 means not yet unlocked; the level text, which would read "LV.0", is then hidden.
    const bool isLocked = level <= 0;

    ResLoader::SwitchSprite(item.GetFObject<XImage>("S_SkillIcon"), PanelSprites::kSkill,
                            skill.TowerMagicIcon);
    item.GetFObject<XText>("S_SkillName")->SetText(skill.TowerMagicName);
    item.GetFObject<XText>("S_SkillLv")->SetText(fmt::format("LV.{}", level));
    item.GetFObject("S_SkillLv")->SetActive(!isLocked);
    item.GetFObject<XText>("S_SkillDesc")->SetText(levels.GetSkillDesc(skill, level));
    item.GetFObject("S_Lock")->SetActive(isLocked);

    // Unlocking is the purchase of level 1, since a locked skill looks up 0 + 1. At the top level
    // there is no next entry, and the null result disables the button and hides the price.
    const cfg::tower_game_magic_levelProperty* next = levels.GetLevelPro(skill.TowerMagicId, level + 1);
    const Ref<XButton> button = item.GetFObject<XButton>("S_Btn");
    button->Text->SetText(isLocked ? "解锁" : next ? "升级" : "已满级");
    button->Interactable = next != nullptr;
    item.GetFObject("S_Gold")->SetActive(next != nullptr);
    // At the top level the button does nothing, also when it is rendered again after the last purchase.
    button->ClickEvent = nullptr;
    if (!next) return;
    item.GetFObject<XText>("S_Gold")->SetText(NumberText::Write(next->TowerMagicGold));
    button->ClickEvent = {this, [this, index, price = next->TowerMagicGold] { Purchase(index, price); }};
}

void SkillPanel::Purchase(int index, int price) {
    // Gold equal to the price is enough. With less, the offer of more gold opens and the skill
    // stays as it is.
    if (Data::UserData().Gold < price) return MoreResourcePanel::ShowGetRes(Reward::kGold);
    Data::LevelUpSkill(_SkillCfgs[index].TowerMagicId);
    // One row is enough, because no row's look depends on the gold that the player has.
    RenderSkillItem(index, *_SkillGroup[index]);
    Data::TriggerTask(cfg::task::EConditionType::UpgradeSkill, 1);
}

}  // namespace Game
