/*
 * Steps each unfrozen soldier along its direction once a tick and sets the end flag on its leg,
 * which DealMoveEndSystem waits for.
 */
#include "Scripts/SmallGame/Battle/System/Soldier/MoveTargetSystem.h"

#include "platform/core/Math.h"

namespace SmallGame {

namespace {

using platform::Vec3;

constexpr float kArrivalDistance = 0.1f;

// The dot product catches a step that jumps over the arrival radius. Heading along +x to a target
// at 1.0, a soldier now at 1.3 has -0.3 ahead of it, outside the radius but behind it, and so has
// arrived.
bool HasArrived(Vec3 pos, Vec3 dir, Vec3 target) {
    const Vec3 ahead = target - pos;
    return glm::length(ahead) < kArrivalDistance || glm::dot(ahead, dir) < 0;
}

}  // namespace

MoveTargetSystem::MoveTargetSystem(const std::shared_ptr<IContexHelp>& help)
    : BaseUpdateSystem(help),
      m_group(help->Game().GetGroup(
          GameMatcher::AllOf({GameMatcher::Pos, GameMatcher::Dir, GameMatcher::MoveTarget})
              .NoneOf({GameMatcher::Frozen}))) {}

void MoveTargetSystem::Update() {
    GameContex& contex = m_help->Game();
    for (GameEntity* soldier : m_group) {
        const MoveTargetComponent& leg = *soldier->MoveTargetCom();
        if (leg.IsEnd) continue;
        const Vec3 dir = soldier->DirCom()->MoveDir;
        // With a direction of length 1, a speed of 5 moves the soldier 0.05 a tick.
        const Vec3 pos = soldier->PosCom()->Pos + dir * contex.GetInfo(*soldier).MoveSpeed / 100.0f;
        soldier->SetPos(pos);
        if (HasArrived(pos, dir, leg.Dp)) soldier->SetMoveTarget(leg.Sp, leg.Dp, true);
    }
}

}  // namespace SmallGame
