/*
 * Tints a button's own image and recolours a text found under it, each only if present; a null
 * button is ignored, so callers need not test for one.
 */
#include "game/ui/ChoiceLook.h"

#include "game/ui/UiKit.h"

namespace game::ui {

namespace {

constexpr engine::Color kChosen{1, 1, 1, 1};
constexpr engine::Color kNotChosen{0.5f, 0.5f, 0.5f, 0.5f};

}  // namespace

void ShowChosen(engine::Button* button, bool chosen) {
    if (!button) return;
    auto& object = button->gameObject();
    if (auto* image = object.GetComponent<engine::Image>()) image->color = chosen ? kChosen : kNotChosen;
    if (auto* label = object.GetComponentInChildren<engine::Text>()) label->color = chosen ? kOnRose : kInkDark;
}

}  // namespace game::ui
