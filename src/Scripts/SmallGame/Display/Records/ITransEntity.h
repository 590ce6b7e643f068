#pragma once

#include <utility>

#include "Scripts/ObjjData/Implements.h"
#include "Scripts/ObjjData/RealTime/MoveEntities.h"
#include "platform/scene/SceneObject.h"

namespace SmallGame {

// An entity that owns one object of the pool. Destroying the entity takes the object from it and hands it
// back, so a record that outlives its entity can neither move nor release what is by then somebody else's.
struct ITransEntity : ObjE::Implements<>, virtual RealTime::WithGameobj {
    // A `UnitID`.
    virtual int infoID() const = 0;

    const platform::Ref<platform::SceneObject>& transform() const { return gameobjD.go; }
    void SetTransform(platform::Ref<platform::SceneObject> object) { gameobjD.go = std::move(object); }
    platform::Ref<platform::SceneObject> TakeTransform() { return std::exchange(gameobjD.go, nullptr); }
};

}  // namespace SmallGame
