// The rules of `Data` for balances, levels, skills and the sign-in.

#include <algorithm>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/Data/Saturate.h"
#include "Scripts/TimeUtil.h"

namespace Game {
namespace {

// Points into the list itself, so a `push_back` can leave the result dangling. `LevelUpSkill`
// therefore looks the skill up again instead of holding a pointer.
KeyValue* FindSkill(int skillId) {
    std::vector<KeyValue>& skills = Data::UserData().SkillData.SkillList;
    const auto found = std::ranges::find(skills, skillId, &KeyValue::Id);
    return found == skills.end() ? nullptr : &*found;
}

}  // namespace

void Data::ChangeGold(int gold) {
    AddSaturating(UserData().Gold, gold);
    EventManger::Instance().Excute(PlayerResChangeEvent{});
}

void Data::ChangeEnergy(int energy) {
    AddSaturating(UserData().Energy, energy);
    EventManger::Instance().Excute(PlayerResChangeEvent{});
}

void Data::GetAward(std::span<const Reward> rewards) {
    for (const Reward& reward : rewards) {
        if (reward.Id == Reward::kGold) ChangeGold(reward.Num);
        if (reward.Id == Reward::kEnergy) ChangeEnergy(reward.Num);
    }
}

void Data::UnlockNextLevel() {
    AddSaturating(UserData().Level, 1);
    SaveData();
}

int Data::GetSkillLv(int skillId) {
    const KeyValue* skill = FindSkill(skillId);
    return skill ? skill->Num : 0;
}

void Data::LevelUpSkill(int skillId) {
    // Makes sure there is an entry for the increment at the end, which does not check for null.
    // The entry stays, at level 0, even when the purchase is refused.
    if (!FindSkill(skillId)) UserData().SkillData.SkillList.push_back({skillId, 0});
    const auto* next =
        Config::Table().TowerGameMagicLevelAsset().GetLevelPro(skillId, GetSkillLv(skillId) + 1);
    // The price is that of the level being bought: at level 2, the row for level 3 decides.
    if (!next || UserData().Gold < next->TowerMagicGold) return;
    ChangeGold(-next->TowerMagicGold);
    ++FindSkill(skillId)->Num;
}

bool Data::IsSkillActive() {
    // An entry alone proves nothing, since a refused purchase leaves one at level 0.
    return std::ranges::any_of(UserData().SkillData.SkillList,
                               [](const KeyValue& skill) { return skill.Num > 0; });
}

bool Data::Sign() {
    SignData& sign = UserData().SignData;
    const int now = TimeUtil::GetStoredTimeStamp();
    if (TimeUtil::SameDay(sign.LastSignTime, now)) return false;
    // 0 becomes 1, 6 becomes 7, and 7 starts over at 1. Skipped days do not break the cycle,
    // because only the date of the last sign-in is compared.
    sign.SignDay = sign.SignDay >= SignData::kCycleDays ? 1 : sign.SignDay + 1;
    sign.LastSignTime = now;
    return true;
}

}  // namespace Game
