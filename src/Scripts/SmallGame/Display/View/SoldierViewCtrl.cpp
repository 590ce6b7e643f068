#include "Scripts/SmallGame/Display/View/SoldierViewCtrl.h"

using namespace platform;

namespace SmallGame {

const UnitLook::Renderers& SoldierViewCtrl::GetRenders(const Ref<SceneObject>& go) {
    if (go) m_renders = UnitLook::RenderersOf(go);
    return m_renders;
}

void SoldierViewCtrl::ChangeCamp(CampType camp) {
    static constexpr UnitLook::Tint kFromBlue[] = {
        {0, 1, 0}, {0.34f, 1, 0}, {0.6f, 1, 0}, {0.41f, 1, 0.6f}, {0.2f, 1, 0}};

    if (camp == m_campType) return;
    m_campType = camp;
    UnitLook::SetCampTint(m_renders, kFromBlue, static_cast<int>(camp));
}

}  // namespace SmallGame
