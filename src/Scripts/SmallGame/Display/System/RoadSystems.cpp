/*
 * Turns new road records into scene objects and replays the simulation's road orders on screen.
 * The two creation systems instantiate an object under the manager's line root, while the update
 * system takes orders from the shared `OutputOrder` until none is left, changing the tower links
 * and the counts derived from them.
 */
#include "Scripts/SmallGame/Display/System/RoadSystems.h"

#include "Scripts/SmallGame/Battle/IntentUnit/OutputOrder.h"
#include "Scripts/SmallGame/Display/Manager.h"

namespace SmallGame {

void LineSystem::OnCreate(const std::shared_ptr<LineInfo>& line) {
    Manager& manager = ManagerOf(World());
    line->Attach(*manager.InstantiateObject(UnitID::Line, manager.LineRoot(), 0));
    Manager::ChangeLineDisplay(*line, 0);
}

void FingerDelectCreateSystem::OnCreate(const std::shared_ptr<DelectLineData>& icon) {
    Manager& manager = ManagerOf(World());
    icon->SetTransform(manager.InstantiateObject(UnitID::DelectIcon, manager.LineRoot(), 0));
    icon->transform()->SetPosition(icon->centerPos);
}

void AiLinkSystem::OnUpdate(ObjE::IGroupEnumerable<AiData> /*entitys*/) {
    Manager& manager = ManagerOf(World());
    while (const auto order = OutputOrder::GetCurOrder()) {
        const auto [start, end] = manager.FindRoadEnds(order->P1, order->P2);
        // The order has been taken by now, so one whose ends can't be found is dropped, not tried
        // again.
        if (!start) continue;
        if (order->Key == OutputOrder::TowerBreak) {
            manager.RemoveTowerLink(*start->info, *end->info);
        } else if (order->Key == OutputOrder::TowerLink) {
            manager.CreateTowerLink(start->info, end->info);
        }
        // Recounted from the manager's links, so this has to follow the branch that changes them.
        start->alreadyLineCount = manager.GetAlreadyLineCount(*start->info);
        manager.UpdateAlreadyLineInfo();
    }
}

}  // namespace SmallGame
