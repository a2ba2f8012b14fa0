/*
 * Queues pointer, key and text events and folds them into one input state per frame. NextFrame
 * clears what lasts a single frame, then applies events from the front until one refuses; that one
 * stays in front and is tried again next time. Held keys, touches and the composed text carry over
 * between frames. The wheel bypasses the queue and is simply added up.
 */
#include "engine/input/InputQueue.h"

#include <algorithm>
#include <utility>

namespace engine {

void InputQueue::PointerDown(Vec2 point, PointerId pointer) {
    events_.push_back({Event::Kind::PointerDown, point, pointer, Key::Unknown, {}});
}
void InputQueue::PointerMove(Vec2 point, PointerId pointer) {
    events_.push_back({Event::Kind::PointerMove, point, pointer, Key::Unknown, {}});
}
void InputQueue::PointerUp(Vec2 point, PointerId pointer) {
    events_.push_back({Event::Kind::PointerUp, point, pointer, Key::Unknown, {}});
}
void InputQueue::KeyDown(Key key) { events_.push_back({Event::Kind::KeyDown, {}, kMousePointer, key, {}}); }
void InputQueue::KeyUp(Key key) { events_.push_back({Event::Kind::KeyUp, {}, kMousePointer, key, {}}); }

void InputQueue::Text(std::string utf8) {
    events_.push_back({Event::Kind::Text, {}, kMousePointer, Key::Unknown, std::move(utf8)});
}

void InputQueue::Composition(std::string utf8) {
    events_.push_back({Event::Kind::Composition, {}, kMousePointer, Key::Unknown, std::move(utf8)});
}

void InputQueue::Wheel(Vec2 canvasPoint, float notches) {
    wheel_ += notches;
    wheelPoint_ = canvasPoint;
}

// The result points into the touches vector, so it must not be used after a touch is added or
// erased.
Touch* InputQueue::Find(PointerId pointer) {
    auto found = std::find_if(state_.touches.begin(), state_.touches.end(), [pointer](const Touch& t) { return t.id == pointer; });
    return found == state_.touches.end() ? nullptr : &*found;
}

bool InputQueue::AnyPressOrRelease() const {
    return std::any_of(state_.touches.begin(), state_.touches.end(), [](const Touch& t) { return t.began || t.ended; });
}

bool InputQueue::ApplyPointerDown(const Event& event) {
    if (!state_.textTyped.empty()) return false;
    if (Touch* touch = Find(event.pointer)) {
        // After a release in this frame the new press waits until NextFrame has erased the old
        // touch, and then starts a fresh one.
        if (touch->began || touch->ended) return false;
        return true;  // already held: a repeated press report adds nothing
    }
    const bool becomesPrimary = !hasPrimary_;
    // If finger 1, the primary, was released in this frame, a press by finger 2 waits. While a
    // primary is held, a further finger only joins the touches and leaves the pointer fields
    // alone.
    if (becomesPrimary && (state_.pointerDown || state_.pointerUp)) return false;
    state_.touches.push_back({event.pointer, event.point, true, false});
    if (becomesPrimary) {
        hasPrimary_ = true;
        primary_ = event.pointer;
        state_.pointerDown = true;
        state_.pointerHeld = true;
        state_.pointerPosition = event.point;
    }
    return true;
}

bool InputQueue::ApplyPointerUp(const Event& event) {
    Touch* touch = Find(event.pointer);
    if (!touch) return true;  // a release whose press was never seen
    // For a quick tap, the press sets began and the release is refused here; the next frame clears
    // began and the release goes through.
    if (touch->began || touch->ended || !state_.textTyped.empty()) return false;
    // The touch stays in the list, marked as ended, so the frame can see the release and
    // touchCount still includes it.
    touch->ended = true;
    touch->position = event.point;
    if (hasPrimary_ && primary_ == event.pointer) {
        // Another finger still held does not take over; the next new press becomes the primary.
        hasPrimary_ = false;
        state_.pointerUp = true;
        state_.pointerHeld = false;
        state_.pointerPosition = event.point;
    }
    return true;
}

bool InputQueue::ApplyPointerMove(const Event& event) {
    Touch* touch = Find(event.pointer);
    if (!touch) {
        if (state_.touches.empty()) state_.pointerPosition = event.point;  // the mouse hovering
        return true;
    }
    if (touch->ended) return false;  // the move belongs after the release
    touch->position = event.point;
    if (hasPrimary_ && primary_ == event.pointer) state_.pointerPosition = event.point;
    return true;
}

bool InputQueue::Apply(const Event& event) {
    switch (event.kind) {
        case Event::Kind::PointerDown: return ApplyPointerDown(event);
        case Event::Kind::PointerUp: return ApplyPointerUp(event);
        case Event::Kind::PointerMove: return ApplyPointerMove(event);
        case Event::Kind::KeyDown:
            // A repeated press of a held key is reported again, but at most once a frame.
            if (state_.keysDown.contains(event.key)) return false;
            state_.keysDown.insert(event.key);
            state_.keysHeld.insert(event.key);
            return true;
        case Event::Kind::KeyUp:
            if (state_.keysDown.contains(event.key)) return false;
            state_.keysHeld.erase(event.key);
            return true;
        case Event::Kind::Text:
            // Several texts may share a frame and are joined in order; only a press, a release or
            // a Backspace already in the frame makes text wait.
            if (AnyPressOrRelease() || state_.keysDown.contains(Key::Backspace)) return false;
            state_.textTyped += event.text;
            composition_.clear();
            return true;
        case Event::Kind::Composition:
            if (state_.keysDown.contains(Key::Backspace)) return false;
            composition_ = event.text;
            return true;
    }
    return true;
}

const InputState& InputQueue::NextFrame() {
    // Ended touches go before any event is applied, or a new press of the same pointer would find
    // its old touch and wait again.
    std::erase_if(state_.touches, [](const Touch& t) { return t.ended; });
    for (Touch& touch : state_.touches) touch.began = false;
    state_.pointerDown = false;
    state_.pointerUp = false;
    state_.keysDown.clear();
    state_.textTyped.clear();
    while (!events_.empty() && Apply(events_.front())) events_.pop_front();
    state_.touchCount = static_cast<int>(state_.touches.size());
    state_.composition = composition_;
    state_.wheel = std::exchange(wheel_, 0.0f);
    // Runs after the events, so the wheel's point overrides a hover from the same frame, but never
    // moves a held pointer.
    if (state_.wheel != 0 && !state_.pointerHeld) state_.pointerPosition = wheelPoint_;
    return state_;
}

}  // namespace engine
