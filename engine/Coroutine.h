// Timed sequences as C++20 coroutines. A component starts a Task with StartCoroutine; the runtime
// resumes it once per frame after the Update pass, when its wait is over:
//   co_await WaitForSeconds{0.5f};   // game (scaled) seconds
//   co_await WaitUntil{[&] { return ready; }};  // checked once per frame
//   co_await NextFrame{};
//   co_await OtherTask();            // runs a nested sequence to its end
// A sequence stops when its object leaves the active hierarchy or is destroyed, or when an
// exception escapes it: the exception is kept for its component to report and goes no further.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// Standard libraries that still ship coroutines under std::experimental.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct NextFrame {};

class Task;

namespace detail {

// What a suspended sequence waits for.
struct Wait {
    enum class Kind { None, Frame, Seconds, Until, Child } kind = Kind::None;
    double until = 0;                      // Seconds: game time to resume at
    int64_t suspendedFrame = 0;            // never resumed in the frame it suspended
    std::function<bool()> condition;       // Until
    std::coroutine_handle<> child;         // Child: the nested sequence
};

struct Clock {
    double time = 0;
    int64_t frame = 0;
};

struct PromiseBase {
    Wait wait;
    const Clock* clock = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr failure;  // what escaped the sequence's body; it ends there
};

}  // namespace detail

class Task {
public:
    struct promise_type : detail::PromiseBase {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w) {
            wait = {detail::Wait::Kind::Seconds, clock->time + w.seconds, clock->frame, {}, {}};
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = {detail::Wait::Kind::Until, 0, clock->frame, std::move(w.condition), {}};
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            wait = {detail::Wait::Kind::Frame, 0, clock->frame, {}, {}};
            return {};
        }
        std::suspend_always await_transform(Task&& child);
    };

    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// A running sequence owned by a component: the outermost coroutine and, through the promises'
// child links, whatever it is waiting on.
class Coroutine {
public:
    Coroutine(Task task, const detail::Clock& clock);
    Coroutine(Coroutine&& other) noexcept
        : root_(std::exchange(other.root_, {})), clock_(other.clock_), failure_(std::move(other.failure_)) {}
    Coroutine& operator=(Coroutine&&) = delete;
    ~Coroutine();

    // Runs the sequence up to its first wait (as a start does).
    void Begin();
    // Resumes when the innermost wait is over. Returns false once the sequence has finished.
    bool Step();
    bool done() const { return failure_ || !root_ || root_.done(); }
    // The exception that ended the sequence, from whichever nested sequence threw it.
    std::exception_ptr failure() const { return failure_; }

private:
    void Resume(std::coroutine_handle<Task::promise_type> handle);
    std::coroutine_handle<Task::promise_type> Innermost() const;

    std::coroutine_handle<Task::promise_type> root_;
    const detail::Clock* clock_;
    std::exception_ptr failure_;
};

}  // namespace engine
