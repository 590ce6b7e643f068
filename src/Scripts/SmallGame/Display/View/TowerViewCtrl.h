#pragma once

#include <memory>

#include "Scripts/SmallGame/Display/Records/UnitID.h"
#include "Scripts/SmallGame/Display/View/UnitLook.h"
#include "platform/render/assets/Material.h"
#include "platform/scene/Component.h"

namespace SmallGame {

struct UnitInfo;

// Gives a tower its camp's material and one floor for every ten levels.
//
// The tower's named children are "F_Floor", whose children are the floors, "F_Top", which rides on them, and
// "F_Base" and "F_IconPos", between whose heights the first box collider stretches. A template is drawn in
// `GreyMat`, since a new tower counts as neutral.
class TowerViewCtrl : public platform::Component {
public:
    static constexpr int kHighestFloor = 6;

    static void Describe(platform::TypeBuilder<TowerViewCtrl>& type);
    static int GetFloorLevel(int level) { return level / 10; }

    // The tower's own renderers, without those of effects hung on it later.
    const UnitLook::Renderers& Renders() const { return _Renders; }
    // Takes the renderers of `go` as the tower's from now on.
    const UnitLook::Renderers& GetTowerRenders(const platform::Ref<platform::SceneObject>& go);

    int Level() const { return _Level; }
    CampType Camp() const { return _CampType; }

    void ChangeTowerCamp(CampType camp);
    void ChangeTowerLevel(int level);
    void TowerFrozen(bool isFrozen);
    void TowerHighLight(const UnitInfo& tower, bool isHigh, platform::Color color);

    std::shared_ptr<platform::Material> BlueMat;
    std::shared_ptr<platform::Material> GreenMat;
    std::shared_ptr<platform::Material> RedMat;
    std::shared_ptr<platform::Material> YellowMat;
    std::shared_ptr<platform::Material> GreyMat;
    std::shared_ptr<platform::Material> PinkMat;

protected:
    void OnLoaded() override { GetTowerRenders(Object()); }

private:
    std::shared_ptr<platform::Material> MaterialOf(CampType camp) const;
    void ShowFloors(int floors);
    void FitCollider();

    UnitLook::Renderers _Renders;
    int _Level = 0;
    CampType _CampType = CampType::None;
};

}  // namespace SmallGame
