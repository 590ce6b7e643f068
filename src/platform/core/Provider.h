#pragma once

#include <memory>
#include <utility>

#include "platform/core/Runtime.h"

namespace platform {

// Where a device or an outside service plugs in. `Service::MakeDefault()` gives the one that stands in
// until another is installed, and needs neither hardware nor a network.
template <class Service>
class Provider {
public:
    static Service& Current() {
        auto& provider = Runtime::Slot<std::unique_ptr<Service>>();
        if (!provider) provider = Service::MakeDefault();
        return *provider;
    }

    // What was begun with the provider before stays with that one.
    static void Install(std::unique_ptr<Service> provider) {
        Runtime::Slot<std::unique_ptr<Service>>() = std::move(provider);
    }
};

}  // namespace platform
