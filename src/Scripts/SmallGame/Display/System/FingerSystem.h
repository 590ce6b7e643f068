#pragma once

#include <memory>

#include "Scripts/ObjjData/ObjSystem.h"
#include "Scripts/SmallGame/Display/Records/FingerData.h"
#include "platform/scene/Layers.h"

namespace SmallGame {

class Manager;

// Turns the pointer into road orders. The player lays a road by dragging from an own tower to another or by
// tapping the two in turn, and cuts one by swiping across it or by tapping its delete icon. An order is only
// a request: the road changes on screen when the simulation has answered.
class FingerSystem : public ObjE::UpdateSystem<FingerData> {
public:
    void OnUpdate(ObjE::IGroupEnumerable<FingerData> entitys) override;

    // Removes whatever the press has shown, and readies the finger for the next.
    static void Reset(ObjE::IObjWorld& world, FingerData& finger);

private:
    void CheckFinger(FingerData& finger);
    bool IsUI();
    void OnHold(FingerData& finger);
    void OnRelease(FingerData& finger);

    void InitOnDrag(FingerData& finger);
    void OnDrag(FingerData& finger);
    void DealLineDrag(FingerData& finger);
    // Stretches the drag line to the pointer, or to a tower that it may lead to; false where no road can go.
    bool AimDragLine(FingerData& finger);
    void DealUnlineDrag(const FingerData& finger);
    void OnEndDrag(FingerData& finger);
    void DealLineEndDrag(FingerData& finger);
    void DealUnlineEndDrag(const FingerData& finger);

    void OnClick(const FingerData& finger);
    void ClickTower(const std::shared_ptr<UnitInfo>& tower);
    void ClickGround();

    void BreakLine(const LineInfo& road);
    platform::LayerMask GetCombineLayer();
    std::shared_ptr<UnitInfo> TowerAt(platform::Vec2 screenPos);
    Manager& Battle();
};

// Ends the rings of a drag whose finger is removed.
class DestroyFingerSystem : public ObjE::DestroySystem<FingerData> {
public:
    void OnDestroy(const std::shared_ptr<FingerData>& finger) override;
};

}  // namespace SmallGame
