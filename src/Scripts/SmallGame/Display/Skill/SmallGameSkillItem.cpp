/*
 * Carries a skill from the press on its icon to its cooldown. SetSkill builds the entries from the
 * player's skill levels and the config tables. A press reaches OnBeginUseSkill, which either casts
 * at once through DealUseSkill or starts an aim that ends in OnUseDragSkill. DealUseSkill shows
 * the effects, sends the order to the simulation, then charges gold and restarts the cooldowns.
 * Effects and cooldowns are entities of the battle world, while currentEffectTowers records which
 * towers carry an effect. InitSkill must come before the other calls on the bar.
 */
#include "Scripts/SmallGame/Display/Skill/SmallGameSkillItem.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "Scripts/Client.h"
#include "Scripts/ClientManager.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Battle/IntentUnit/MagicIntent.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "Scripts/SmallGame/Display/Skill/SmallGameSkillIcon.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/text/NumberText.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Label.h"

using namespace platform;

namespace SmallGame {
namespace {

using Level = cfg::tower_game_magic_levelProperty;
using TowerIds = SmallGameSkillItem::TowerIds;
using TowerList = MagicOrder::TowerList;

// How one of the five skills is shown and handed to the simulation.
struct Magic {
    SkillID Id;
    const char* EffectName;
    // How many effect values its level rows must have; any number when it reads none.
    std::optional<std::size_t> ValueCount;
    // An instant skill is shown for a fixed time.
    bool IsInstant;
    // Reads TowerMagicEffect by index without a check of its own, so DealUseSkill compares the
    // value count before calling it.
    void (*Send)(const TowerList& towers, const Level& level);
};

constexpr float kInstantEffectSeconds = 2;

// Rows are found by Id, so their order is free. ValueCount must cover the highest index that Send
// reads: AddSpeed reads [0] and [1], hence 2.
constexpr Magic kMagics[] = {
    {SkillID::StopAction, "EffectSkillIce", std::nullopt, false,
     [](const TowerList& towers, const Level& level) { MagicIntent::StopAll(towers, level.TowerMagicTime); }},
    {SkillID::AddSpeed, "EffectSkillSpeed", 2, false,
     [](const TowerList& towers, const Level& level) {
         MagicIntent::AddSpeed(towers, level.TowerMagicEffect[0], level.TowerMagicEffect[1],
                               level.TowerMagicTime);
     }},
    {SkillID::LevelUp, "EffectSkillLevelUp", 1, true,
     [](const TowerList& towers, const Level& level) {
         MagicIntent::SetLevel(towers, level.TowerMagicEffect[0]);
     }},
    {SkillID::LevelDown, "EffectSkillLevelDown", 1, true,
     [](const TowerList& towers, const Level& level) {
         // The sign is flipped here: a table value of 2 is sent as -2.
         MagicIntent::SetLevel(towers, -level.TowerMagicEffect[0]);
     }},
    {SkillID::AddDefense, "EffectSkillDefence", 1, false,
     [](const TowerList& towers, const Level& level) {
         MagicIntent::SetDefense(towers, level.TowerMagicEffect[0], level.TowerMagicTime);
     }},
};

const Magic* FindMagic(SkillID id) {
    const Magic* found = std::ranges::find(kMagics, id, &Magic::Id);
    return found == std::end(kMagics) ? nullptr : found;
}

// A cooldown may outlive the bar.
void ShowCoolDown(const SmallGameSkillItem::ShowSkillData& skill, float share) {
    // The last frame can overshoot: 0.01 seconds left less a frame of 0.02 gives a negative share,
    // which is drawn as 0.
    if (skill.panel) skill.panel->GetFObject<Image>("S_CD")->FillAmount = std::max(share, 0.0f);
}

}  // namespace

void SmallGameSkillItem::Describe(TypeBuilder<SmallGameSkillItem>& type) {
    type.Field("maxSkillCount", &SmallGameSkillItem::maxSkillCount)
        .Field("totalFreeCount", &SmallGameSkillItem::totalFreeCount);
}

void SmallGameSkillItem::InitSkill(std::shared_ptr<IGameData> game) {
    m_game = std::move(game);
    m_game->Manager().TowerCampChangeEvent.Add({this, &SmallGameSkillItem::OnTowerCampChange});
    m_game->Manager().LevelClearEvent.Add({this, &SmallGameSkillItem::MakeSkillsReady});
    mainPanel = Object().GetComponentInParent<Game::FUniversalPanel>();
    m_skillIcons.Init(mainPanel->GetFObject<Game::FUniversalPanel>("F_SkillItem"),
                      {this, &SmallGameSkillItem::RebuildSkillIcon}, 0);
    // Bound to the parent, since the bar itself is hidden while a skill is aimed.
    Game::EventManger::Instance().Register<Game::UseSkillDragEvent>(
        *Object().Parent(), {this, &SmallGameSkillItem::OnUseDragSkill});
    // Comes last because it refreshes the icon group, which must already have its template and
    // rebuild handler.
    SetSkill();
}

// Replaces every entry, so indexes and plain references taken from the old list must not be used
// after this call.
void SmallGameSkillItem::SetSkill() {
    m_canUseSkills.clear();
    for (const auto& row : Config::Table().TowerGameMagicTypeAsset().DataList()) {
        const int level = Game::Data::GetSkillLv(row.TowerMagicId);
        // Level 0 or below means that the player does not own the skill.
        if (level <= 0) continue;
        const Level* levelRow =
            Config::Table().TowerGameMagicLevelAsset().GetLevelPro(row.TowerMagicId, level);
        if (!levelRow) {
            Log::Error(fmt::format("Skill {} has no row for level {} and is left out of the bar",
                                   row.TowerMagicId, level));
            continue;
        }
        ShowSkillData& skill = *m_canUseSkills.emplace_back(std::make_shared<ShowSkillData>());
        skill.skillID = row.TowerMagicId;
        // Both config pointers lead into the tables and copy nothing, so the rows must stay in
        // place as long as the entry is used.
        skill.config = &row;
        skill.levelConfig = levelRow;
    }
    // Sorting has to precede the refresh: an icon reports its index in this list, and a later
    // reorder would make it cast another skill.
    std::ranges::stable_sort(m_canUseSkills, {}, &ShowSkillData::skillID);
    m_skillIcons.Refresh(static_cast<int>(m_canUseSkills.size()));
}

// Gives the entry its panel. RefreshAllSkillIcon, ResetSkill and ShowSkillArrow rely on that
// having happened for each entry.
void SmallGameSkillItem::RebuildSkillIcon(int index, Game::FUniversalPanel& item) {
    ShowSkillData& skill = *m_canUseSkills[index];
    skill.panel = item;
    item.Object().GetOrAddComponent<SmallGameSkillIcon>()->SetInfo(
        index, {this, &SmallGameSkillItem::OnBeginUseSkill});
    RefreshSkillIcon(item, skill);
}

void SmallGameSkillItem::RefreshSkillIcon(Game::FUniversalPanel& item, const ShowSkillData& skill) {
    Game::ResLoader::SwitchSprite(item.GetFObject<Image>("S_SkillIcon"), "Replace/Sprite/Skill/{0}.png",
                                  skill.config->TowerMagicIcon);
    item.GetFObject<Label>("S_Name")->SetText(skill.config->TowerMagicName);
}

void SmallGameSkillItem::RefreshAllSkillIcon() {
    for (const auto& skill : m_canUseSkills) RefreshSkillIcon(*skill->panel, *skill);
}

void SmallGameSkillItem::ShowUseDragSkillTip(const ShowSkillData* aimed) {
    mainPanel->GetFObject("F_SkillContent")->SetActive(!aimed);
    mainPanel->GetFObject("F_SkillUseTip")->SetActive(aimed != nullptr);
    if (!aimed) return;
    RefreshSkillIcon(*mainPanel->GetFObject<Game::FUniversalPanel>("F_SkillUseItem"), *aimed);
    const auto& levels = Config::Table().TowerGameMagicLevelAsset();
    mainPanel->GetFObject<Label>("F_SkillDesc")
        ->SetText(levels.GetSkillDesc(*aimed->config, aimed->levelConfig->TowerMagicLevel));
    mainPanel->GetFObject<Label>("F_SkillCancel")->SetText("取消");
}

// The index is a place in m_canUseSkills, and at() throws when it is out of range.
void SmallGameSkillItem::OnBeginUseSkill(int listIndex) {
    const ShowSkillData& skill = *m_canUseSkills.at(listIndex);
    // Once the battle is over nothing would end an aim.
    if (!IsCanUseSkill(skill) || !m_game->Manager().IsPlaying) return;

    const auto range = static_cast<SkillEffectType>(skill.config->TowerMagicRange);
    switch (static_cast<UseSkillType>(skill.config->TowerMagicType)) {
        case UseSkillType::Drag:
            // Only an aimed skill changes the speed, and OnUseDragSkill changes it back. The list
            // index goes along with the marker, so that the skill can be found again when the aim
            // ends.
            Game::Client::Instance()->ChangeSpeed(true);
            m_game->Manager().CreateSkill(range, listIndex);
            ShowUseDragSkillTip(&skill);
            break;
        case UseSkillType::Click:
            DealUseSkill(skill, TowersInRange(range));
            break;
        default:
            Log::Error("type error");
    }
}

void SmallGameSkillItem::OnUseDragSkill(const Game::UseSkillDragEvent& event) {
    // Speed and bar are restored before the towers are looked at, so an aim that ends on no tower
    // gets back to normal as well.
    Game::Client::Instance()->ChangeSpeed(false);
    ShowUseDragSkillTip(nullptr);
    TowerIds towers;
    for (const auto& tower : event.skillData->effectTower) towers.push_back(TowerIdOf(*tower->info));
    // Without a tower there is no cast: no order is sent, no gold is taken and no cooldown starts.
    if (!towers.empty()) DealUseSkill(*m_canUseSkills.at(event.skillData->skillIndex), towers);
}

// Camps are read at the moment of the cast. A tower that changes sides afterwards is dealt with in
// OnTowerCampChange.
TowerIds SmallGameSkillItem::TowersInRange(SkillEffectType range) const {
    TowerIds towers;
    for (const auto& [id, tower] : m_game->Manager().World().UniqueData<LocationData>().towerIds) {
        if (Manager::IsSkillEffectTarget(tower->info->campID, range)) towers.push_back(id);
    }
    return towers;
}

void SmallGameSkillItem::DealUseSkill(const ShowSkillData& skill, const TowerIds& towers) {
    if (const Magic* magic = FindMagic(static_cast<SkillID>(skill.skillID))) {
        const Level& level = *skill.levelConfig;
        // The count must match exactly. A LevelUp row with two values instead of one is logged and
        // dropped before any effect, order, charge or cooldown.
        if (magic->ValueCount && level.TowerMagicEffect.size() != magic->ValueCount)
            return Log::Error("技能参数不对应，无法释放");
        CreateSkillEffect(magic->Id, magic->IsInstant ? kInstantEffectSeconds : level.TowerMagicTime, towers);
        // The order gets its own copy of the ids, because the caller's list is a local that ends
        // with the call.
        magic->Send(std::make_shared<const TowerIds>(towers), level);
    }
    DisplayCoolDown(skill);
}

void SmallGameSkillItem::PlaySkillSound(const ShowSkillData& skill) {
    Manager::PlaySoundByID("Sound/" + skill.config->TowerMagicSoundEffect);
}

void SmallGameSkillItem::DisplayCoolDown(const ShowSkillData& skill) {
    // IsFree must be asked before the count goes up. With totalFreeCount 2, the casts made at
    // counts 0 and 1 are free, and the one made at 2 is the first to cost gold.
    if (!IsFree())
        m_game->Manager().World().UniqueData<UniqueSkillData>().gold -= skill.levelConfig->TowerMagicGold;
    PlaySkillSound(skill);
    ++todayUseCount;
    RefreshAllSkillIcon();

    const float seconds = skill.levelConfig->TowerMagicCd;
    if (seconds <= 0) return Log::Error("总时间非法：" + NumberText::Write(seconds));
    ShowAllCoolDown(false);
    Game::EventManger::Instance().Excute(Game::UseSkillRefreshGoldEvent{});
}

void SmallGameSkillItem::ShowAllCoolDown(bool isStart) {
    // The old countdowns go first; otherwise two of them would lower the same cdTime and the skill
    // would be ready too early.
    m_game->Manager().DestroyAllEntity<SkillCoolDown>();
    for (const auto& skill : m_canUseSkills) {
        // A TowerMagicCd of 10 gives 5 seconds at the start of a battle. After 2 of them cdTime is
        // 3 and the overlay is drawn at 0.6.
        const float seconds = skill->levelConfig->TowerMagicCd / (isStart ? 2.0f : 1.0f);
        if (!skill->isCanUse || seconds <= 0) continue;
        skill->cdTime = seconds;
        auto coolDown = std::make_shared<SkillCoolDown>();
        // Both handlers share ownership of the entry, so a countdown still has a valid one after
        // SetSkill has replaced the list.
        coolDown->overHandler = [skill] { return skill->cdTime <= 0; };
        coolDown->updateHandler = [skill, seconds] {
            skill->cdTime -= Time::Delta();
            ShowCoolDown(*skill, skill->cdTime / seconds);
        };
        m_game->Manager().World().CreateEntity(coolDown);
    }
}

// The skill must have a row in kMagics, since the result of the lookup is used directly.
// DealUseSkill calls this only after finding one.
void SmallGameSkillItem::CreateSkillEffect(SkillID skill, float effectTime, const TowerIds& towers) {
    Manager& manager = m_game->Manager();
    const std::string path = Manager::PrefabPath(FindMagic(skill)->EffectName);
    for (const std::string& id : towers) {
        const std::shared_ptr<UnitInfo> tower = manager.GetTowerInfoByID(id);
        // An id that names no tower is skipped, and the remaining towers still get their effect.
        if (!tower) continue;
        currentEffectTowers[skill].push_back(id);
        if (skill == SkillID::StopAction) Manager::TowerFrozen(tower->transform(), true);

        auto effect = std::make_shared<SkillEffectData>();
        effect->effectTime = effectTime;
        effect->skillID = skill;
        effect->towerID = id;
        // The id is captured by value, because the handler runs when the effect's time is up and
        // `towers` may be gone by then.
        effect->overHandlers.emplace_back(this, [this, skill, id] { TryRemoveSkillEffectTower(skill, id); });
        effect->SetTransform(manager.InstantiateObject(path, NamedChild(*tower->transform(), "F_Effect")));
        effect->transform()->SetLocalPosition({});
        manager.World().CreateEntity(effect);
    }
}

// Takes one listing off the tower and, for StopAction, ends its frozen look. Returns false when
// the id is not listed, as after MakeSkillsReady has cleared the lists, so an effect that runs out
// late changes nothing.
bool SmallGameSkillItem::TryRemoveSkillEffectTower(SkillID skill, const std::string& towerID) {
    TowerIds& towers = currentEffectTowers[skill];
    const auto listed = std::ranges::find(towers, towerID);
    if (listed == towers.end()) return false;
    towers.erase(listed);
    if (skill == SkillID::StopAction) {
        if (const auto tower = m_game->Manager().GetTowerInfoByID(towerID))
            Manager::TowerFrozen(tower->transform(), false);
    }
    return true;
}

// A tower that changes sides loses its skill effects.
void SmallGameSkillItem::OnTowerCampChange(const UnitInfo& tower) {
    ObjE::ObjWorld& world = m_game->Manager().World();
    const std::string id = TowerIdOf(*tower.info);
    for (const auto& effect : world.GetAllEntity<SkillEffectData>()) {
        // An effect that is cut short does not run its overHandlers, so its listing is removed
        // here directly. One that is no longer listed is left to run out.
        if (effect->towerID == id && TryRemoveSkillEffectTower(effect->skillID, id))
            world.DestroyEntity(effect);
    }
}

// Drops the listings of running effects but leaves the effect entities themselves in the world.
void SmallGameSkillItem::MakeSkillsReady() {
    currentEffectTowers.clear();
    m_game->Manager().DestroyAllEntity<SkillCoolDown>();
    for (const auto& skill : m_canUseSkills) {
        skill->cdTime = 0;
        ShowCoolDown(*skill, 0);
    }
}

void SmallGameSkillItem::ResetSkill() {
    todayUseCount = Game::ClientManager::SmallGame().TodayUseSkillCount;
    MakeSkillsReady();
    ShowUseDragSkillTip(nullptr);
    RefreshAllSkillIcon();
    for (const auto& skill : m_canUseSkills) skill->panel->GetFObject("S_TipRoot")->SetActive(false);
    // MakeSkillsReady has emptied the overlays, so the limit must be drawn after it. With
    // maxSkillCount 5 and 5 casts already made today, every icon ends up fully covered.
    if (IsLimit()) ShowLimitState();
}

// Changes only the picture: cdTime and isCanUse stay as they are.
void SmallGameSkillItem::ShowLimitState() {
    for (const auto& skill : m_canUseSkills) ShowCoolDown(*skill, 1);
}

void SmallGameSkillItem::ShowSkillArrow(const std::vector<int>& skillIds) {
    for (const auto& skill : m_canUseSkills) {
        // Each arrow is set either way, so an empty list hides them all.
        skill->panel->GetFObject("S_Arrow")->SetActive(std::ranges::count(skillIds, skill->skillID) > 0);
    }
}

}  // namespace SmallGame
