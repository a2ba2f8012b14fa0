// How a choice button shows whether it is the chosen one: its own image drawn unchanged when
// chosen and half dark, half transparent when not, with its label light on the full colour and
// dark on the faded one, so both read clearly.
#pragma once

namespace engine {
class Button;
}

namespace game::ui {

void ShowChosen(engine::Button* button, bool chosen);

}  // namespace game::ui
