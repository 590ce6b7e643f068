/*
 * Hands out scene objects by resource name, reusing an idle one before making a new one, and takes
 * them back through Delete.
 */
#include "engine/runtime/objects/PoolControl.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/runtime/core/ZefraManager.h"

namespace Kesmer {

using namespace platform;

Ref<UnitObject> PoolControl::Create(const std::string& name, const Ref<SceneObject>& pos) {
    if (const Ref<UnitObject> idle = TakeIdle(name)) {
        // Without a new parent the object stays under the host, where Delete put it.
        if (pos) idle->Object().SetParent(pos, Keep::LocalPose);
        idle->ResetData();
        idle->Object().SetActive(true);
        return idle;
    }

    const Ref<UnitObject> made = ZefraManager::CreateObject(name, pos);
    if (!made) return {};
    // Delete finds the queue by this name, so it must match the name used to take the object.
    made->PoolName = name;
    made->IsPool = true;
    made->Object().SetName(name);
    return made;
}

Ref<UnitObject> PoolControl::TakeIdle(const std::string& name) {
    auto& pool = UnitObjPools[name];
    while (!pool.empty()) {
        Ref<UnitObject> idle = std::move(pool.front());
        pool.pop_front();
        // Objects destroyed while they were idle are dropped here and the search goes on.
        if (idle && !idle->Object().IsDoomed()) return idle;
    }
    return {};
}

void PoolControl::Delete(UnitObject& uo) {
    if (!uo.IsPool) return uo.Object().Destroy();

    auto& pool = UnitObjPools[uo.PoolName];
    // Given back twice, it would later be handed to two takers.
    if (std::find(pool.begin(), pool.end(), &uo) != pool.end()) return;

    const Ref<Component> host = ZefraManager::Engine();
    // With a limit of 20, the object that comes back when 20 are idle is destroyed, without a call
    // to Clear.
    if (!host || std::ssize(pool) >= uo.GetPoolCount()) return uo.Object().Destroy();
    uo.Clear();
    uo.Object().SetActive(false);
    uo.Object().SetParent(host->Object(), Keep::LocalPose);
    pool.emplace_back(uo);
}

}  // namespace Kesmer
