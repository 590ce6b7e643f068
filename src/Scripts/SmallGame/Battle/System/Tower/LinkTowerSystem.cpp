/*
 * Carries out the requests to link or break roads and marks each request for removal, granted or
 * not, so a refused one is not tried again. Both kinds depend on IsContain, asked for the starting
 * tower and the camp that gave the order.
 */
#include "Scripts/SmallGame/Battle/System/Tower/LinkTowerSystem.h"

#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/Utils/LinkUtils.h"
#include "platform/core/Log.h"

namespace SmallGame {

void LinkTowerSystem::Execute(std::span<GameEntity* const> entitys) {
    GameContex& contex = m_help->Game();
    for (GameEntity* entity : entitys) {
        const SetLinkComponent& request = *entity->SetLinkCom();
        if (request.Control == SetLinkType::LinkTo) {
            Link(request);
        } else if (request.Control == SetLinkType::Break &&
                   LinkUtils::IsContain(contex, request.P, request.Flag)) {
            LinkUtils::UseBreak(contex, request.P, request.ToP);
        }
        entity->SetIsDestory(true);
    }
}

// A link also needs the consent of the display, so without one it is dropped, while a break does
// not consult the display at all.
void LinkTowerSystem::Link(const SetLinkComponent& request) {
    const platform::Ref<IBattleDisplay>& display = IntentExtension::LevelData(m_help->Intent()).manager;
    if (!display) {
        // Whether the level data is missing, which it never is, and whether its manager is.
        platform::Log::Info("False True");
        return;
    }
    if (display->IsCanLink(request.P, request.ToP) &&
        LinkUtils::IsContain(m_help->Game(), request.P, request.Flag)) {
        LinkUtils::UseLink(*m_help, request.P, request.ToP);
    }
}

}  // namespace SmallGame
