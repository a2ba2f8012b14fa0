/*
 * Keeps a component's enabled state and its timed sequences in step with the object that owns it.
 * Enable and disable callbacks go through a pair of guarded methods, so they alternate. Sequences
 * begin at once when started, advance in a later pass, and have their failures logged with the
 * owner's name.
 */
#include "engine/Component.h"

#include <exception>

#include "engine/EngineLogItems.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Runtime& Component::runtime() const { return owner_->runtime(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

// While the runtime is building, or once the owner is destroyed, only the flag changes and no
// refresh follows.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_->destroyed_ && !runtime().building()) owner_->RefreshComponent(*this, owner_->activeInHierarchy());
}

void Component::EnterEnabled() {
    if (enableNotified_) return;
    // Set before the callback, so a nested call from OnEnable does not notify twice.
    enableNotified_ = true;
    OnEnable();
}

void Component::LeaveEnabled() {
    if (!enableNotified_) return;
    enableNotified_ = false;
    OnDisable();
}

void Component::StartCoroutine(Task task) {
    if (!owner_->activeInHierarchy()) {
        runtime().log().Error("Cannot start a timed sequence on inactive object '" + owner_->name + "'");
        return;
    }
    coroutines_.push_back(std::make_unique<Coroutine>(std::move(task), runtime().clock()));
    // A sequence that finishes here is dropped by the next coroutine pass.
    Coroutine& started = *coroutines_.back();
    started.Begin();
    ReportFailure(started);
}

void Component::ReportFailure(const Coroutine& coroutine) {
    if (!coroutine.failure()) return;
    std::string what = "an exception that is not a std::exception";
    try {
        std::rethrow_exception(coroutine.failure());
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    runtime().log().Error(log_items::kSequenceStopped, owner_->name, what);
}

// The sequences are handed to the runtime, not destroyed here, because one of them may be the
// caller and still be running.
void Component::StopAllCoroutines() {
    if (coroutines_.empty()) return;
    runtime().RetireCoroutines(std::move(coroutines_));
    coroutines_.clear();
}

void Component::StepCoroutines() {
    for (size_t i = 0; i < coroutines_.size();) {
        Coroutine* current = coroutines_[i].get();
        bool running = current->Step();
        // A step can stop the whole list, so the entry is checked before it is used again.
        // Sequences added meanwhile go to the end and leave this index unchanged.
        if (i >= coroutines_.size() || coroutines_[i].get() != current) return;  // stopped meanwhile
        ReportFailure(*current);
        if (running)
            ++i;
        else
            coroutines_.erase(coroutines_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace engine
