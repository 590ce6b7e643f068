#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace platform {

class Tracked;

// Thrown when an empty handle, or one whose target is destroyed, is used.
class StaleRefError : public std::logic_error {
public:
    StaleRefError() : std::logic_error("A handle was used that is empty or whose target is destroyed") {}
};

// What every `Ref<T>` is made of: a share in the small record that says whether the target lives.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Tracked* target);
    RefBase(const RefBase& other) noexcept : m_life(other.m_life) {
        if (m_life) ++m_life->Shares;
    }
    RefBase(RefBase&& other) noexcept : m_life(std::exchange(other.m_life, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(m_life, other.m_life);
        return *this;
    }
    ~RefBase() {
        if (m_life && --m_life->Shares == 0) Free(m_life);
    }

    Tracked* Target() const { return m_life ? m_life->Target : nullptr; }
    explicit operator bool() const { return Target() != nullptr; }
    // True for a handle that had a target once; false for a living or an empty one.
    bool IsStale() const { return m_life && !m_life->Target; }

    // Handles compare by living target, so a stale handle equals an empty one.
    bool operator==(const RefBase& other) const { return Target() == other.Target(); }

protected:
    [[noreturn]] static void ThrowStale();

private:
    friend class Tracked;
    struct Life {
        Tracked* Target;
        std::size_t Shares;
    };
    static void Free(Life* life) noexcept;

    Life* m_life = nullptr;
};

// The base of whatever handles can point at: scene objects, components, and any other class whose event
// handlers and routines should end with it. A copy is a new target. Main thread only.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() {
        if (m_self.m_life) m_self.m_life->Target = nullptr;
    }

protected:
    // Makes every handle stale ahead of the destructor, later ones included.
    void EndLife();

private:
    friend class RefBase;
    mutable RefBase m_self;
};

// A checked handle: it reads false once its target is destroyed and throws `StaleRefError` if used then.
// Whatever refers to a scene object or a component across a call holds one. `T` may be incomplete where
// the handle is only declared or copied.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    template <std::derived_from<T> U>
    Ref(U& target) : RefBase(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(other) {}

    // The target, or null.
    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const {
        if (!Target()) ThrowStale();
        return Get();
    }
    T& operator*() const { return *operator->(); }

    // The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& handle, const T* target) { return handle.Get() == target; }
};

}  // namespace platform
