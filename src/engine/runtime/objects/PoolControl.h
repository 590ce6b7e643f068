#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/runtime/objects/UnitObject.h"

namespace Kesmer {

// The idle scene objects, by resource name. They wait switched off under the host's object, and the one
// that has waited longest is taken first.
class PoolControl {
public:
    platform::Ref<UnitObject> Create(const std::string& name,
                                     const platform::Ref<platform::SceneObject>& pos);
    void Delete(UnitObject& uo);

private:
    platform::Ref<UnitObject> TakeIdle(const std::string& name);

    std::map<std::string, std::deque<platform::Ref<UnitObject>>> UnitObjPools;
};

}  // namespace Kesmer
