#pragma once

#include "platform/core/Runtime.h"

namespace Frame::Game::Utility {

// The base of a plain class of which the run has one instance, made on first access.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() { return platform::Runtime::Slot<T>(); }
    static T& GetInstance() { return Instance(); }

    bool Init() { return true; }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace Frame::Game::Utility

namespace Game {
using ::Frame::Game::Utility::Singleton;
}
