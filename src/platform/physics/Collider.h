#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/physics/OrientedBox.h"
#include "platform/scene/Component.h"

namespace platform {

// Two colliders began or ceased to touch.
struct Contact {
    // Stale when the contact ended because this object was destroyed.
    Ref<SceneObject> Other;
    bool Began = false;
    // One of the two is a trigger.
    bool IsTrigger = false;
};

// A shape that queries find, on its object's layer, while it is enabled. Nothing is pushed or stopped by it.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    bool IsTrigger = false;

    // Raised in the fixed step after it begins or ceases to touch a collider of another object. Contacts are
    // only looked for while this has a handler.
    Event<const Contact&> Contacts;

    virtual OrientedBox WorldBox() const = 0;
    // Flat and solid colliders never meet, and are found by different queries.
    virtual bool IsFlat() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
