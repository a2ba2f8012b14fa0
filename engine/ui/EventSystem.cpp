/*
 * Turns pointer input into button clicks and field focus. Process hit-tests a press, keeps the
 * button found there in pressed_ and moves the focus; on release it hit-tests again and clicks
 * only if it finds the same button. Hit tests walk the collected renderers from the end, so what
 * is drawn last is tried first. pressed_ and focused_ are non-owning, so Forget must be called
 * before an object that holds either component is freed.
 */
#include "engine/internal/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/Runtime.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {

template <class T>
T* FindUpwards(GameObject* object) {
    // A disabled component is passed over and the search goes on upwards. A press on a button's
    // label therefore finds the button.
    for (; object; object = object->parent())
        if (auto* found = object->GetComponent<T>(); found && found->enabled()) return found;
    return nullptr;
}

}  // namespace

GameObject* EventSystem::RaycastTopmost(Runtime& runtime, Vec2 point) {
    // One point in gives one entry out, so front has an element even when nothing is hit.
    return RaycastTopmost(runtime, std::span<const Vec2>(&point, 1)).front();
}

std::vector<GameObject*> EventSystem::RaycastTopmost(Runtime& runtime, std::span<const Vec2> points) {
    std::vector<GameObject*> hits(points.size(), nullptr);
    if (points.empty()) return hits;
    auto renderers = CollectRenderers(runtime);
    View view = View::Of(runtime);
    // Counts the points still without a hit, so the walk can end early.
    size_t left = points.size();
    for (auto it = renderers.rbegin(); it != renderers.rend() && left > 0; ++it) {
        auto* graphic = dynamic_cast<Graphic*>(*it);
        if (!graphic || !graphic->raycastTarget) continue;
        const Rect rect = graphic->CanvasRect(view);
        std::optional<Rect> clip;
        bool clipKnown = false;
        for (size_t i = 0; i < points.size(); ++i) {
            if (hits[i] || !rect.Contains(points[i])) continue;
            // The mask is looked up at most once per graphic, and only if a point lies in its
            // rectangle. clipKnown is separate because an empty clip is also an answer, meaning no
            // mask.
            if (!clipKnown) {
                clip = MaskRectOf(graphic->gameObject(), view);
                clipKnown = true;
            }
            // A point outside the mask stays open for the graphics behind this one.
            if (clip && !clip->Contains(points[i])) continue;
            hits[i] = &graphic->gameObject();
            --left;
        }
    }
    return hits;
}

InputField* EventSystem::FieldAt(Runtime& runtime, Vec2 canvasPoint) {
    return FindUpwards<InputField>(RaycastTopmost(runtime, canvasPoint));
}

void EventSystem::Focus(InputField* field) {
    if (focused_ == field) return;
    if (focused_) focused_->SetFocused(false);
    focused_ = field;
    if (focused_) focused_->SetFocused(true);
}

void EventSystem::Process(Runtime& runtime) {
    const auto& input = runtime.screenInput();
    if (input.pointerDown) {
        GameObject* hit = RaycastTopmost(runtime, input.pointerPosition);
        pressed_ = FindUpwards<Button>(hit);
        if (pressed_ && !pressed_->interactable) pressed_ = nullptr;
        if (pressed_) pressed_->SetPressed(true);
        // A press away from any field passes nullptr, which clears the focus.
        Focus(FindUpwards<InputField>(hit));
    }
    // Tested separately from the press, so a press and release within one frame still click.
    if (input.pointerUp) {
        Button* released = FindUpwards<Button>(RaycastTopmost(runtime, input.pointerPosition));
        // Cleared before onClick runs, so a handler that calls CancelPress or Forget finds no
        // press under way.
        Button* pressed = std::exchange(pressed_, nullptr);
        if (pressed) pressed->SetPressed(false);
        // interactable is tested again because it may have changed since the press.
        if (pressed && pressed == released && released->interactable && released->isActiveAndEnabled())
            released->onClick.Invoke();
    }
}

void EventSystem::CancelPress() {
    if (Button* pressed = std::exchange(pressed_, nullptr)) pressed->SetPressed(false);
}

void EventSystem::Forget(const GameObject& object) {
    // Just drops the pointers, without SetPressed or SetFocused. Only the object itself is
    // matched, so its children need their own call.
    if (pressed_ && &pressed_->gameObject() == &object) pressed_ = nullptr;
    if (focused_ && &focused_->gameObject() == &object) focused_ = nullptr;
}

}  // namespace engine
