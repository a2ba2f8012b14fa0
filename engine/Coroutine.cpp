/*
 * Drives nested sequences through the waits stored in their promises: a Child wait links a parent
 * to the sequence it awaits. Step follows those links to the innermost sequence and tests its wait
 * against the shared clock. Resume then runs it on, passing control down into new children and
 * back up from finished ones, until something has to wait, fails or the root ends.
 */
#include "engine/Coroutine.h"

namespace engine {

using Handle = std::coroutine_handle<Task::promise_type>;

std::suspend_always Task::promise_type::await_transform(Task&& child) {
    // Release takes the frame from the Task, whose destructor would otherwise destroy it a second
    // time after Resume has done so.
    auto handle = child.Release();
    handle.promise().clock = clock;
    handle.promise().parent = Handle::from_promise(*this);
    wait = {detail::Wait::Kind::Child, 0, clock->frame, {}, handle};
    return {};
}

Coroutine::Coroutine(Task task, const detail::Clock& clock) : root_(task.Release()), clock_(&clock) {
    if (root_) root_.promise().clock = clock_;
}

Coroutine::~Coroutine() {
    // Destroy from the innermost sequence outwards; children are owned by their parents' waits.
    for (auto handle = Innermost(); handle;) {
        // Read before destroy, because the promise holding the link dies with the frame.
        auto parent = handle.promise().parent;
        handle.destroy();
        handle = parent ? Handle::from_address(parent.address()) : Handle{};
    }
}

Handle Coroutine::Innermost() const {
    auto handle = root_;
    while (handle && !handle.done() && handle.promise().wait.kind == detail::Wait::Kind::Child)
        handle = Handle::from_address(handle.promise().wait.child.address());
    return handle;
}

void Coroutine::Resume(Handle handle) {
    handle.promise().wait = {};
    handle.resume();
    // A nested sequence started by the resumed code runs up to its first wait at once; one that
    // finished hands control straight back to its parent.
    for (;;) {
        auto inner = Innermost();
        auto& wait = inner.promise().wait;
        // An unfinished sequence without a wait is a new child still at its initial suspend.
        if (!inner.done() && wait.kind == detail::Wait::Kind::None) {
            inner.resume();
            continue;
        }
        if (inner.done() && inner.promise().failure) {
            // Parents are not resumed, so none of them can catch the exception; setting failure_
            // makes done() true.
            failure_ = inner.promise().failure;
            return;
        }
        if (inner.done() && inner != root_) {
            auto parent = Handle::from_address(inner.promise().parent.address());
            inner.destroy();
            // Drops the link to the destroyed child before Innermost can follow it.
            parent.promise().wait = {};
            parent.resume();
            continue;
        }
        return;
    }
}

void Coroutine::Begin() {
    if (root_ && !root_.done()) Resume(root_);
}

bool Coroutine::Step() {
    if (done()) return false;
    auto inner = Innermost();
    const auto& wait = inner.promise().wait;
    // A NextFrame awaited in frame 7 is thus ready in frame 8 at the earliest.
    if (wait.suspendedFrame >= clock_->frame) return true;
    bool ready = false;
    switch (wait.kind) {
        case detail::Wait::Kind::None:
        case detail::Wait::Kind::Frame: ready = true; break;
        case detail::Wait::Kind::Seconds: ready = clock_->time >= wait.until; break;
        case detail::Wait::Kind::Until: ready = !wait.condition || wait.condition(); break;
        case detail::Wait::Kind::Child: ready = false; break;
    }
    if (ready) Resume(inner);
    return !done();
}

}  // namespace engine
