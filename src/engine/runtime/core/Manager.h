#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace Kesmer {

// What the registry knows of a manager.
class ManagerDispose : public platform::Tracked {
public:
    virtual std::string GetName() const = 0;
    virtual void SetDisposeOrder(int order) = 0;
};

// The registry of the singleton managers, which numbers them in the order of their first use.
class Manager {
public:
    // A second manager of a registered name gets a number too, but is not registered.
    static void AddInstance(ManagerDispose& obj);
};

}  // namespace Kesmer
