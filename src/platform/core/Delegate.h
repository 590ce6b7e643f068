#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Ref.h"

namespace platform {

// One handler of an `Event`: a method with its target, a free function, or any other callable.
//
//     changed.Add({this, &Overlay::Refresh});
//     changed.Add({this, [this](int level) { ... }});
//
// Two delegates are equal when target and method are; one made from a lambda equals only its copies. A
// delegate whose target is `Tracked` ends with that target: it reads false and calling it does nothing.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Delegate> && std::invocable<F&, Args...>)
    Delegate(F callable) {
        if constexpr (std::is_pointer_v<F>) {
            Store(callable);
            m_call = [](const Delegate& self, Args... args) { self.Load<F>()(std::forward<Args>(args)...); };
        } else {
            m_callable = std::make_shared<F>(std::move(callable));
            m_target = m_callable.get();
            m_call = [](const Delegate& self, Args... args) {
                // The handler may replace the delegate that holds it.
                const std::shared_ptr<void> keep = self.m_callable;
                (*static_cast<F*>(keep.get()))(std::forward<Args>(args)...);
            };
        }
    }

    template <class T, class Method, class Class>
        requires std::invocable<Method Class::*, T*, Args...>
    Delegate(T* target, Method Class::*method) : m_target(static_cast<Class*>(target)) {
        if constexpr (std::derived_from<T, Tracked>) m_owner = RefBase(target);
        Store(method);
        m_call = &CallMethod<Class, Method Class::*>;
    }

    template <class F>
        requires(!std::is_member_pointer_v<F> && std::invocable<F&, Args...>)
    Delegate(const Tracked* owner, F callable) : Delegate(std::move(callable)) {
        m_owner = RefBase(owner);
    }

    explicit operator bool() const { return m_call && !m_owner.IsStale(); }
    void operator()(Args... args) const {
        if (*this) m_call(*this, std::forward<Args>(args)...);
    }
    bool operator==(const Delegate& other) const {
        return m_target == other.m_target && m_method == other.m_method && m_owner == other.m_owner;
    }

    // The `Tracked` target that this delegate ends with, if it has one.
    const Tracked* Owner() const { return m_owner.Target(); }

private:
    template <class Class, class Pointer>
    static void CallMethod(const Delegate& self, Args... args) {
        (static_cast<Class*>(self.m_target)->*self.Load<Pointer>())(std::forward<Args>(args)...);
    }

    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof m_method);
        std::memcpy(m_method.data(), &pointer, sizeof pointer);
    }
    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, m_method.data(), sizeof pointer);
        return pointer;
    }

    void (*m_call)(const Delegate&, Args...) = nullptr;
    void* m_target = nullptr;
    std::array<void*, 2> m_method{};
    RefBase m_owner;
    std::shared_ptr<void> m_callable;
};

}  // namespace platform
