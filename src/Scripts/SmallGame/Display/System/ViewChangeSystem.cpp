/*
 * Turns each flying camera towards `lookPos`, moves it one step closer to `movePos`, and destroys
 * the flight on arrival.
 */
#include "Scripts/SmallGame/Display/System/ViewChangeSystem.h"

#include "Scripts/ObjjData/RealTime/ObjUtility.h"
#include "platform/render/components/Camera.h"

using namespace platform;

namespace SmallGame {

void ViewChangeSystem::OnUpdate(ObjE::IGroupEnumerable<ViewChangeData> entitys) {
    for (const auto& flight : entitys) {
        SceneObject& camera = flight->camera->Object();
        // Passing the camera's own up direction, not the world's, keeps its roll and still works
        // when it looks straight down.
        camera.LookAt(flight->lookPos, camera.Rotation() * kUp);
        Vec3 next;
        const bool hasArrived = RealTime::ObjUtility::PositionMove(flight->movePos, camera.Position(),
                                                                   flight->moveSpeed, next, true);
        camera.SetPosition(next);
        if (hasArrived) World().DestroyEntity(flight);
    }
}

}  // namespace SmallGame
