#pragma once

#include <memory>
#include <string>

#include "engine/runtime/core/UnitData.h"
#include "engine/runtime/objects/FLeaker.h"
#include "platform/scene/Component.h"

namespace Kesmer {

// The base component of the library's scene objects, which can be pooled and watched for leaks.
class UnitObject : public platform::Component, public UnitData {
public:
    // Called when the object is taken from its pool again, and when it is given back.
    virtual void ResetData() {}
    virtual void Clear() {}
    // How many idle objects of this pool name are kept.
    virtual int GetPoolCount() const { return 20; }

    void MonitorLeaker() { Leaker = FLeaker::Create(*this); }

    // The resource name of its pool.
    std::string PoolName;
    // Whether `ZefraManager::DeletObject` pools the object instead of destroying it.
    bool IsPool = false;
    std::shared_ptr<FLeaker> Leaker;
};

}  // namespace Kesmer
