/*
 * Scrolls a child by changing its local y. Update turns the wheel and drags into offsets, Reveal
 * derives one from an object's place, and both go through SetOffset, which clamps and moves the
 * content. SetContent must come first, with the content at its top position, since later offsets
 * are added to that height.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/internal/EventSystem.h"
#include "engine/render/Camera.h"

namespace engine {

// Content 900 high in a view 300 high gives 600; content that fits gives 0.
float ScrollView::MaxOffset() const { return std::max(0.0f, contentHeight - transform().size.y); }

void ScrollView::SetOffset(float offset) {
    offset_ = std::clamp(offset, 0.0f, MaxOffset());
    if (content_) content_->transform().localPosition.y = restY_ + offset_;
}

void ScrollView::Reveal(const GameObject& object) {
    const auto& t = object.transform();
    const Rect shown = View::Of(runtime()).WorldBoxToCanvas(t.position(), t.size * t.lossyScale());
    const Rect view = ViewRect();
    // Only the overshoot is scrolled: an object 20 units above the view lowers the offset by 20.
    // One sticking out at both ends is aligned by its top.
    if (shown.y < view.y) SetOffset(offset_ - (view.y - shown.y));
    else if (shown.y + shown.h > view.y + view.h) SetOffset(offset_ + (shown.y + shown.h - view.y - view.h));
}

void ScrollIntoView(const GameObject& object) {
    // Stops at the nearest list above the object; lists further out do not move.
    for (const GameObject* node = object.parent(); node; node = node->parent())
        if (auto* list = node->GetComponent<ScrollView>()) return list->Reveal(object);
}

void ScrollView::SetContent(GameObject& content) {
    content_ = &content;
    restY_ = content.transform().localPosition.y;
    offset_ = 0;
}

Rect ScrollView::ViewRect() const {
    const auto& t = transform();
    return View::Of(runtime()).WorldBoxToCanvas(t.position(), t.size * t.lossyScale());
}

bool ScrollView::IsMine(const GameObject* object) const {
    for (; object; object = object->parent())
        if (object == &gameObject()) return true;
    return false;
}

void ScrollView::Update() {
    const InputState& input = runtime().input();
    const Rect view = ViewRect();
    // The topmost object must also belong to this view, so a panel lying over the list keeps its
    // own presses and wheel.
    auto overMe = [&] {
        return view.Contains(input.pointerPosition) &&
               IsMine(runtime().eventSystem().RaycastTopmost(runtime(), input.pointerPosition));
    };
    if (input.wheel != 0 && overMe()) SetOffset(offset_ - input.wheel * kWheelStep);
    if (input.pointerDown) {
        tracking_ = overMe();
        dragging_ = false;
        pressPoint_ = input.pointerPosition;
        pressOffset_ = offset_;
    }
    if (tracking_ && (input.pointerHeld || input.pointerUp)) {
        // Measured from the press rather than the last frame. Canvas y grows downwards, so a
        // pointer moving up 50 gives -50 and raises the offset by 50.
        const float travel = input.pointerPosition.y - pressPoint_.y;
        // Content that fits never starts a drag, so the press stays with its button.
        if (!dragging_ && std::abs(travel) >= kDragThreshold && MaxOffset() > 0) {
            dragging_ = true;
            runtime().eventSystem().CancelPress();
        }
        if (dragging_) SetOffset(pressOffset_ - travel);
    }
    // Cleared last, so the frame of the release still applies its final movement.
    if (!input.pointerHeld) tracking_ = dragging_ = false;
}

}  // namespace engine
