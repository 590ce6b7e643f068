#pragma once

#include <utility>
#include <vector>

#include "engine/runtime/items/UnitPool.h"

namespace Kesmer {

// A window's bin of groups, whose items go back to the object pool when the window is released.
class UniversalModel {
public:
    void Add(UnitPool& pool) { mPools.emplace_back(pool); }

    void Clear() {
        for (const platform::Ref<UnitPool>& pool : std::exchange(mPools, {})) {
            if (pool) pool->PushPool();
        }
    }

private:
    std::vector<platform::Ref<UnitPool>> mPools;
};

}  // namespace Kesmer
