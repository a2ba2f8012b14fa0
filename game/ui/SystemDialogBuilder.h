// The system dialog as a scene holds it: a hidden mask and panel with its title, message, three
// buttons and pop, drawn above the rest of the scene's canvas.
#pragma once

#include "engine/Runtime.h"

namespace game {

class SystemDialog;

inline constexpr int kDialogSortingOrder = 500;

SystemDialog& BuildSystemDialog(engine::Runtime& runtime, engine::GameObject& canvas);

}  // namespace game
