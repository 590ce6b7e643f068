#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrameWork/Runtime/Event/Events.h"
#include "FrameWork/Runtime/UI/FUniversalPanel.h"
#include "FrameWork/Runtime/UI/XGroup.h"
#include "Scripts/SmallGame/Display/GameData.h"
#include "Scripts/SmallGame/Display/Records/SkillData.h"
#include "platform/scene/Component.h"

namespace cfg {
struct tower_game_magic_levelProperty;
struct tower_game_magic_typeProperty;
}  // namespace cfg

namespace SmallGame {

// The skill bar: one icon for each skill the player owns. Pressing one either casts on every tower in the
// skill's range, or slows the game while the player aims at one tower. Every cast puts all skills into
// cooldown, each for its own time.
//
// It sits on "F_SkillContent" and finds the rest of the template "UIPanel/SkillBar" through the nearest
// named-child index above it.
class SmallGameSkillItem : public platform::Component {
public:
    using TowerIds = std::vector<std::string>;

    enum class UseSkillType { Drag = 1, Click = 2 };

    // One entry of the bar.
    struct ShowSkillData {
        // Seconds until the skill is ready.
        float cdTime = 0;
        int skillID = 0;
        bool isCanUse = true;
        const cfg::tower_game_magic_typeProperty* config = nullptr;
        // The row of the level that the player has reached.
        const cfg::tower_game_magic_levelProperty* levelConfig = nullptr;
        platform::Ref<::Game::FUniversalPanel> panel;
    };

    static void Describe(platform::TypeBuilder<SmallGameSkillItem>& type);

    void InitSkill(std::shared_ptr<IGameData> game);
    // Lists the player's skills anew, in order of their ids.
    void SetSkill();
    const std::vector<std::shared_ptr<ShowSkillData>>& Skills() const { return m_canUseSkills; }

    void OnBeginUseSkill(int listIndex);
    void DealUseSkill(const ShowSkillData& skill, const TowerIds& towers);
    void CheckUseSkill(const ShowSkillData& skill, const TowerIds& towers) { DealUseSkill(skill, towers); }
    // The cooldowns at the start of a battle are half as long.
    void ShowAllCoolDown(bool isStart);

    // Makes every skill ready and takes the day's count of casts from the battle module.
    void ResetSkill();
    void ShowLimitState();
    // Points at those skills and at no other.
    void ShowSkillArrow(const std::vector<int>& skillIds);

    bool IsLimit() const { return todayUseCount >= maxSkillCount; }
    bool IsFree() const { return todayUseCount < totalFreeCount; }
    static bool IsCanUseSkill(const ShowSkillData& skill) { return skill.isCanUse && skill.cdTime <= 0; }

    int maxSkillCount = 0;
    int totalFreeCount = 0;
    int todayUseCount = 0;

private:
    void RebuildSkillIcon(int index, ::Game::FUniversalPanel& item);
    static void RefreshSkillIcon(::Game::FUniversalPanel& item, const ShowSkillData& skill);
    void RefreshAllSkillIcon();
    // Swaps the bar for the tip about the skill being aimed, or back when there is none.
    void ShowUseDragSkillTip(const ShowSkillData* aimed);

    void OnUseDragSkill(const ::Game::UseSkillDragEvent& event);
    TowerIds TowersInRange(SkillEffectType range) const;
    static void PlaySkillSound(const ShowSkillData& skill);
    void DisplayCoolDown(const ShowSkillData& skill);

    void CreateSkillEffect(SkillID skill, float effectTime, const TowerIds& towers);
    bool TryRemoveSkillEffectTower(SkillID skill, const std::string& towerID);
    void OnTowerCampChange(const UnitInfo& tower);
    void MakeSkillsReady();

    std::shared_ptr<IGameData> m_game;
    platform::Ref<::Game::FUniversalPanel> mainPanel;
    ::Game::XGroup<::Game::FUniversalPanel> m_skillIcons;
    std::vector<std::shared_ptr<ShowSkillData>> m_canUseSkills;
    // A tower is listed once for each of its running effects.
    std::map<SkillID, TowerIds> currentEffectTowers;
};

}  // namespace SmallGame
