#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Engine {

namespace Detail {

struct PromiseBase {
    std::coroutine_handle<> Awaiter = std::noop_coroutine();
    std::exception_ptr Error;

    struct ResumeAwaiter : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
            return finished.promise().Awaiter;
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { Error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> Result;
    void return_value(T value) { Result = std::move(value); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
};

} // namespace Detail

/// Work that spans frames. It does nothing until it is awaited by another task or given to `StartRoutine`.
/// Take arguments by value: a reference may be gone by the time a wait ends.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::Promise<T> {
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Task() {
        if (_handle) {
            _handle.destroy();
        }
    }

    bool await_ready() const { return _handle.done(); }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) {
        _handle.promise().Awaiter = awaiter;
        return _handle;
    }

    /// The result, or the exception that ended the task.
    T await_resume() {
        if (_handle.promise().Error) {
            std::rethrow_exception(_handle.promise().Error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(_handle.promise().Result).value();
        }
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

} // namespace Engine
