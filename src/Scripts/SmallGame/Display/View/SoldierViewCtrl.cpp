/*
 * Remembers a soldier's renderers and camp, and passes them to UnitLook with a tint table when the
 * camp changes.
 */
#include "Scripts/SmallGame/Display/View/SoldierViewCtrl.h"

using namespace platform;

namespace SmallGame {

const UnitLook::Renderers& SoldierViewCtrl::GetRenders(const Ref<SceneObject>& go) {
    if (go) _Renders = UnitLook::RenderersOf(go);
    return _Renders;
}

void SoldierViewCtrl::ChangeCamp(CampType camp) {
    static constexpr UnitLook::Tint kFromBlue[] = {
        {0, 1, 0}, {0.34f, 1, 0}, {0.6f, 1, 0}, {0.41f, 1, 0.6f}, {0.2f, 1, 0}};

    // A new soldier counts as None, so a first call with None leaves its look untouched.
    if (camp == _CampType) return;
    _CampType = camp;
    UnitLook::SetCampTint(_Renders, kFromBlue, static_cast<int>(camp));
}

}  // namespace SmallGame
