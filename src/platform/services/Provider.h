#pragma once

#include <memory>
#include <utility>

#include "platform/core/Runtime.h"

namespace platform {

// Where the provider of an outside service plugs in. `Service::MakeLocal()` gives the one that stands
// in until another is installed.
template <class Service>
class Provider {
public:
    static Service& Current() {
        auto& provider = Runtime::Slot<std::unique_ptr<Service>>();
        if (!provider) provider = Service::MakeLocal();
        return *provider;
    }

    // To be called before the game starts.
    static void Install(std::unique_ptr<Service> provider) {
        Runtime::Slot<std::unique_ptr<Service>>() = std::move(provider);
    }
};

}  // namespace platform
