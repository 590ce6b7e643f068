#pragma once

#include "Scripts/SmallGame/Display/Records/UnitID.h"
#include "Scripts/SmallGame/Display/View/UnitLook.h"
#include "platform/scene/Component.h"

namespace SmallGame {

// Tints a soldier, whose template is drawn in the player's blue, in its camp's colour.
class SoldierViewCtrl : public platform::Component {
public:
    // Takes the renderers of `go` as the soldier's from now on.
    const UnitLook::Renderers& GetRenders(const platform::Ref<platform::SceneObject>& go);

    CampType Camp() const { return _CampType; }
    void ChangeCamp(CampType camp);

protected:
    void OnLoaded() override { GetRenders(Object()); }

private:
    UnitLook::Renderers _Renders;
    CampType _CampType = CampType::None;
};

}  // namespace SmallGame
