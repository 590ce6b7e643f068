#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

namespace detail {

// One started routine: the chain of coroutines that await each other, and what the innermost waits for.
// The scheduler resumes the innermost in a loop, so no chain of awaits grows the call stack.
struct Fiber {
    std::vector<std::coroutine_handle<>> Chain;
    bool IsWaiting = false;
    double ScaledDeadline = 0;
    double RealDeadline = 0;

    void Wait(double scaledSeconds, double realSeconds);
    bool IsWaitOver() const;
    void ResumeInnermost();
};

struct PromiseBase {
    Fiber* Runner = nullptr;
    std::exception_ptr Failure;

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { Failure = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> Result;
    void return_value(T value) { Result.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
};

// Every wait lasts at least until the next frame.
struct Wait {
    float ScaledSeconds = 0;
    float RealSeconds = 0;

    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiter) const {
        waiter.promise().Runner->Wait(ScaledSeconds, RealSeconds);
    }
    void await_resume() const {}
};

}  // namespace detail

// A coroutine with a result. Calling it runs nothing: it runs when another coroutine awaits it, as part of
// that one, or when it is given an owner with `Routines::Start`. What it throws reaches its awaiter.
//
// Take arguments by value, never make a capturing lambda a coroutine, and write `co_await` only as a
// statement or an initialiser: g++ 12 miscompiles it inside conditions and around temporary aggregates.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    // An empty task; awaiting an empty `Routine` does nothing.
    Task() = default;
    Task(Task&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(m_coroutine, other.m_coroutine);
        return *this;
    }
    ~Task() {
        if (m_coroutine) m_coroutine.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(m_coroutine); }

    bool await_ready() const { return !m_coroutine || m_coroutine.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiter) {
        RunOn(*awaiter.promise().Runner);
    }
    T await_resume() {
        if (m_coroutine && m_coroutine.promise().Failure)
            std::rethrow_exception(m_coroutine.promise().Failure);
        if constexpr (!std::is_void_v<T>) return std::move(m_coroutine.promise().Result.value());
    }

private:
    friend class Routines;
    friend class SteppedRoutine;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    void RunOn(detail::Fiber& fiber) {
        m_coroutine.promise().Runner = &fiber;
        fiber.Chain.push_back(m_coroutine);
    }

    std::coroutine_handle<promise_type> m_coroutine;
};

// Work that waits across frames and has no result.
using Routine = Task<void>;

// What a coroutine can await beside another task: `co_await NextFrame();`.
inline detail::Wait NextFrame() {
    return {};
}
inline detail::Wait WaitSeconds(float scaledSeconds) {
    return {.ScaledSeconds = scaledSeconds};
}
inline detail::Wait WaitRealSeconds(float realSeconds) {
    return {.RealSeconds = realSeconds};
}

}  // namespace platform
