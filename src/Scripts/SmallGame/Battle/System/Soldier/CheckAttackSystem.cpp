#include "Scripts/SmallGame/Battle/System/Soldier/CheckAttackSystem.h"

#include <algorithm>
#include <iterator>

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"

namespace SmallGame {

bool CheckAttackSystem::IsStartCheck(const GameEntity& tp) {
    return tp.FlagCom() && tp.PosCom() && tp.UIDCom() && !tp.IsDestory() && !tp.IsInAttack();
}

bool CheckAttackSystem::CheckDis(platform::Vec3 p1, platform::Vec3 p2) {
    constexpr float kMeetingDistance = 0.1f;
    return glm::distance(p1, p2) < kMeetingDistance;
}

void CheckAttackSystem::Update() {
    for (const GameEntitySet& road : ContexExtension::GetAllRoadEntity(m_help->Game())) PairOff(road);
}

void CheckAttackSystem::PairOff(const GameEntitySet& road) {
    m_marchers.clear();
    for (GameEntity* soldier : road) {
        if (IsStartCheck(*soldier))
            m_marchers.push_back({soldier->PosCom()->Pos, soldier->FlagCom()->FlagType, soldier});
    }
    // Each looks only at those after it: the earlier ones have already looked at it.
    for (auto own = m_marchers.begin(); own != m_marchers.end(); ++own) {
        const auto enemy = std::find_if(std::next(own), m_marchers.end(), [&](const Marcher& other) {
            return other.Camp != own->Camp && CheckDis(other.Pos, own->Pos);
        });
        if (enemy == m_marchers.end()) continue;
        StartDuel(*enemy->Entity, *own->Entity);
        m_marchers.erase(enemy);
    }
}

void CheckAttackSystem::StartDuel(GameEntity& first, GameEntity& second) {
    m_help->Game().CreateEntity().SetBattlePk(first.UIDCom()->UID, second.UIDCom()->UID);
    first.SetIsInAttack(true);
    second.SetIsInAttack(true);
}

}  // namespace SmallGame
