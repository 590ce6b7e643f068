/*
 * Empties the queue of cast magic each tick and applies each order to those of its target towers
 * that still stand. A timed effect changes the tower at once, through its frozen flag or a value
 * in its buff record, and leaves a separate timer entity holding the target's UID and the end
 * tick. MagicDealSystem undoes the effect from that timer. A change of level gets no timer and
 * stays.
 */
#include "Scripts/SmallGame/Battle/System/Tower/MagicCreateSystem.h"

#include <optional>

#include <fmt/core.h>

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/Tools/TruncateToInt.h"
#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"
#include "platform/core/Log.h"

namespace SmallGame {

namespace {

using platform::Log;

void AddLevels(GameContex& contex, GameEntity& tower, float levels) {
    if (!tower.LevelCom()) {
        Log::Error(fmt::format("UID:{}没有组件Level", tower.UIDCom()->UID));
        return;
    }
    // The fraction is cut before the sum, so 1.9 levels on top of level 2 ask for level 3, which
    // ClampLevel then bounds.
    const int level = TowerUtils::ClampLevel(tower.LevelCom()->Level + TruncateToInt(levels));
    tower.SetLevel(level);
    TowerUtils::SetLevelData(contex, tower, level);
}

}  // namespace

void MagicCreateSystem::OnInit() {
    m_magic = &IntentExtension::Magic(m_help->Intent());
}

void MagicCreateSystem::Update() {
    // The pointer is null until OnInit has run, and until then an update does nothing.
    if (!m_magic) return;
    while (const std::optional<MagicOrder> order = m_magic->GetOrder()) DealMagicOrder(*order);
}

void MagicCreateSystem::DealMagicOrder(const MagicOrder& mo) {
    if (!mo.Target) return;
    for (const std::string& uid : *mo.Target) {
        GameEntity* tower = ContexExtension::GetCurUIDEntity(m_help->Game(), uid);
        // A target that is not found or already marked for removal is passed over, and the order
        // still reaches the rest.
        if (tower && !tower->IsDestory()) Apply(mo, uid, *tower);
    }
}

void MagicCreateSystem::Apply(const MagicOrder& mo, const std::string& uid, GameEntity& tower) {
    GameContex& contex = m_help->Game();
    const int duration = contex.Time()->TimeToFrame(mo.Time);
    const auto startTimer = [&](SgBuffType type) {
        // The timer keeps the end as a clock tick and not as a countdown: cast at tick 100 for 40
        // ticks, it stores 140.
        contex.CreateEntity().SetBuff(type, uid, contex.Time()->Tick + duration);
    };

    BuffData& buff = contex.GetInfo(tower).Buff;
    switch (mo.OrderType) {
        case MagicOrderType::StopAll:
            // Without a road component the tower is not frozen and gets no timer either.
            if (!tower.LinkRoadsCom()) break;
            tower.SetIsFrozen(true);
            // The roads are taken away, not suspended. The end of the effect clears just the
            // frozen flag, so they have to be laid again.
            TowerUtils::RemoveRoads(contex, tower);
            Log::Info(fmt::format("有效时间{}", duration));
            startTimer(SgBuffType::Frozen);
            break;
        case MagicOrderType::SetCreateSpeed:
            // A new cast replaces the value and does not add to it: 0.5 cast over 0.2 gives 0.5.
            // The same holds for the two buffs below.
            buff.BuffCreateSpeed = mo.Val;
            startTimer(SgBuffType::CreateSpeed);
            break;
        case MagicOrderType::SetUpSpeed:
            buff.BuffUpSpeed = mo.Val;
            startTimer(SgBuffType::GrowUpSpeed);
            break;
        case MagicOrderType::SetDefense:
            buff.BuffDefenseVal = mo.Val;
            startTimer(SgBuffType::Defense);
            break;
        case MagicOrderType::SetLevel:
            AddLevels(contex, tower, mo.Val);
            break;
    }
}

}  // namespace SmallGame
