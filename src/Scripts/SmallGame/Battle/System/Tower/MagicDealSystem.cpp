/*
 * Compares each timer entity with the clock and, when its tick has passed, undoes its effect on
 * the target tower and marks the timer for removal.
 */
#include "Scripts/SmallGame/Battle/System/Tower/MagicDealSystem.h"

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"

namespace SmallGame {

namespace {

// Buff values go back to zero, not to what they were before the cast, so the effect of another
// cast of the same type ends with them.
void EndEffect(GameContex& contex, GameEntity& tower, SgBuffType type) {
    BuffData& buff = contex.GetInfo(tower).Buff;
    switch (type) {
        case SgBuffType::Frozen:
            tower.SetIsFrozen(false);
            break;
        case SgBuffType::CreateSpeed:
            buff.BuffCreateSpeed = 0;
            break;
        case SgBuffType::GrowUpSpeed:
            buff.BuffUpSpeed = 0;
            break;
        case SgBuffType::Defense:
            buff.BuffDefenseVal = 0;
            break;
    }
}

}  // namespace

MagicDealSystem::MagicDealSystem(const std::shared_ptr<IContexHelp>& help)
    : BaseUpdateSystem(help), m_group(help->Game().GetGroup(GameMatcher::AllOf({GameMatcher::Buff}))) {}

void MagicDealSystem::Update() {
    GameContex& contex = m_help->Game();
    const int now = contex.Time()->Tick;
    for (GameEntity* timer : m_group) {
        const BuffComponent& buff = *timer->BuffCom();
        // The end tick still belongs to the effect: a timer holding 140 is kept at tick 140 and
        // ends at 141.
        if (buff.Tick >= now) continue;
        if (GameEntity* tower = ContexExtension::GetCurUIDEntity(contex, buff.Target))
            EndEffect(contex, *tower, buff.BuffType);
        // Done even when the tower is gone, or the timer would be looked at again on each tick.
        timer->SetIsDestory(true);
    }
}

}  // namespace SmallGame
