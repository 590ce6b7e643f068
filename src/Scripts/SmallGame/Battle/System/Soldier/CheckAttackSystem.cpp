/*
 * Finds soldiers of different camps that stand close together on a road and turns each pair into a
 * duel request entity. A survey first copies the free soldiers of each road and notes those with
 * an enemy in reach. The pairing then walks the group and gives each noted soldier the first free
 * enemy of its road. The in-attack flag, set on both sides as soon as a duel starts, keeps later
 * turns of the same tick from using either soldier again.
 */
#include "Scripts/SmallGame/Battle/System/Soldier/CheckAttackSystem.h"

#include <algorithm>

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"

namespace SmallGame {

CheckAttackSystem::CheckAttackSystem(const std::shared_ptr<IContexHelp>& help)
    : BaseUpdateSystem(help),
      m_group(help->Game().GetGroup(
          GameMatcher::AllOf({GameMatcher::RoadID, GameMatcher::FlagType, GameMatcher::Pos, GameMatcher::UID})
              .NoneOf({GameMatcher::Destroy}))) {}

bool CheckAttackSystem::IsStartCheck(const GameEntity& tp) {
    return tp.FlagCom() && tp.PosCom() && tp.UIDCom() && !tp.IsDestory() && !tp.IsInAttack();
}

// The limit itself is excluded: soldiers 0.05 apart have met, soldiers 0.2 apart have not.
bool CheckAttackSystem::CheckDis(platform::Vec3 p1, platform::Vec3 p2) {
    constexpr float kMeetingDistance = 0.1f;
    return glm::distance(p1, p2) < kMeetingDistance;
}

void CheckAttackSystem::Update() {
    m_marchers.clear();
    m_candidates.clear();
    for (const GameEntitySet& road : ContexExtension::GetAllRoadEntity(m_help->Game())) Survey(road);
    if (m_candidates.empty()) return;

    // Nothing but a duel changes in this pass, so a soldier without an enemy in reach at its start has none
    // at its turn either, and only the candidates need their turn.
    for (const GameEntity* soldier : m_group) {
        const auto candidate = std::ranges::find(m_candidates, soldier, &Candidate::Entity);
        if (candidate != m_candidates.end()) PairOff(*candidate);
    }
}

void CheckAttackSystem::Survey(const GameEntitySet& road) {
    m_road.clear();
    for (GameEntity* soldier : road) {
        if (IsStartCheck(*soldier))
            m_road.push_back({soldier->PosCom()->Pos, soldier->FlagCom()->FlagType, soldier});
    }
    // The indices are those the soldiers will have once the road is appended to m_marchers. With 5
    // marchers kept so far and 3 free soldiers here, the run is 5 up to but not including 8, and
    // the soldier at 1 becomes 6. A road without candidates is not appended, so the next one
    // starts at the same index.
    const std::size_t begin = m_marchers.size();
    const std::size_t end = begin + m_road.size();
    const std::size_t firstCandidate = m_candidates.size();
    // A soldier near several enemies is noted once. The start of this road's notes is worked out
    // anew on each call because push_back may move the vector and leave an older iterator invalid.
    const auto note = [&](std::size_t own) {
        const auto noted = m_candidates.begin() + static_cast<std::ptrdiff_t>(firstCandidate);
        if (std::ranges::find(noted, m_candidates.end(), begin + own, &Candidate::Own) == m_candidates.end())
            m_candidates.push_back({m_road[own].Entity, begin + own, begin, end});
    };
    for (std::size_t i = 0; i < m_road.size(); ++i) {
        for (std::size_t j = i + 1; j < m_road.size(); ++j) {
            if (m_road[i].Camp == m_road[j].Camp || !CheckDis(m_road[i].Pos, m_road[j].Pos)) continue;
            note(i);
            note(j);
        }
    }
    // Only the roads where soldiers meet are kept for the pairing.
    if (m_candidates.size() > firstCandidate)
        m_marchers.insert(m_marchers.end(), m_road.begin(), m_road.end());
}

void CheckAttackSystem::PairOff(const Candidate& candidate) {
    const Marcher& own = m_marchers[candidate.Own];
    // An earlier turn may have paired this soldier already, as somebody else's enemy.
    if (own.Entity->IsInAttack()) return;
    for (std::size_t i = candidate.RoadBegin; i < candidate.RoadEnd; ++i) {
        const Marcher& enemy = m_marchers[i];
        // Place and camp come from the survey's copy, but the duel flag is read from the entity,
        // since earlier turns change it.
        if (enemy.Camp == own.Camp || enemy.Entity->IsInAttack() || !CheckDis(enemy.Pos, own.Pos)) continue;
        StartDuel(*enemy.Entity, *own.Entity);
        return;
    }
}

void CheckAttackSystem::StartDuel(GameEntity& first, GameEntity& second) {
    // The request names the soldiers by UID and holds no pointers; DealBattleSystem looks them up
    // again.
    m_help->Game().CreateEntity().SetBattlePk(first.UIDCom()->UID, second.UIDCom()->UID);
    first.SetIsInAttack(true);
    second.SetIsInAttack(true);
}

}  // namespace SmallGame
