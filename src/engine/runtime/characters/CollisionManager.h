#pragma once

#include <vector>

#include "engine/runtime/core/ManagerTemplate.h"
#include "engine/runtime/core/UnitData.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Kesmer {

class FCBasePeople;

struct CollisionEvent : UnitData {
    // The character that reported the contact.
    platform::Ref<FCBasePeople> CollisionPeople0;
    // Empty when the other object is no character.
    platform::Ref<FCBasePeople> CollisionPeople2;
    platform::Ref<platform::SceneObject> OtherObject;
    // The contact began, rather than ended.
    bool IsEnter = false;
};

// Queues the contacts of characters. The game takes them from the queue when it likes, and hands them to
// `FCBasePeople::CollisionMySelf` and `ExitMySelf`.
class CollisionManager : public ManagerTemplate<CollisionManager> {
public:
    // Both characters of a pair report their contact; it is queued once, for the one with the larger id.
    static void RegEvent(FCBasePeople& people, const platform::Ref<platform::SceneObject>& other,
                         bool isEnter) {
        instance()._regEvent(people, other, isEnter);
    }

    std::vector<CollisionEvent> mCollisionEvent;
    // For the game to keep the contacts in that have begun and not ended; the library leaves it alone.
    std::vector<CollisionEvent> mEnterCollision;

private:
    void _regEvent(FCBasePeople& people, const platform::Ref<platform::SceneObject>& other, bool isEnter);
};

}  // namespace Kesmer
