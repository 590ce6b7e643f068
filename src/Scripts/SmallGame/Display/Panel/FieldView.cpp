/*
 * Hands this component's screen rectangle to the battle's manager, at the start and again on every
 * update, so that the towers are framed within it.
 */
#include "Scripts/SmallGame/Display/Panel/FieldView.h"

#include "Scripts/Client.h"
#include "Scripts/SmallGame/Display/GameData.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"

namespace Game {

using namespace platform;

void FieldView::OnStart() {
    m_client = Scene::FindFirst<Client>();
    Frame();
}

void FieldView::Frame() const {
    // With no client or no battle there is nothing to frame.
    if (!m_client || !m_client->GetGame()) return;
    m_client->GetGame()->Manager().FrameTowersWithin(GetComponent<UiRect>()->ScreenRect());
}

}  // namespace Game
