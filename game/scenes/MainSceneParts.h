// The parts of the "Main" scene, each built by its own function below the scene's canvas (canvas
// units, origin at the parent's centre, y up).
#pragma once

#include "engine/Runtime.h"

namespace game {

class AdsBtnGroup;
class GamePlay;
class NumPool;
class ProgressBarControl;

// The status panel at the top: chapter caption and XP bar (with DataDisplay on the panel).
ProgressBarControl& BuildStatusPanel(engine::Runtime& runtime, engine::GameObject& canvas);

struct BoostButtons {
    engine::GameObject& group;  // AD_BtnGroup, holding the AdsBtnGroup
    AdsBtnGroup& display;
};
// The auto and turbo buttons with the turbo pips; their presses go to `play`.
BoostButtons BuildBoostButtons(engine::Runtime& runtime, engine::GameObject& canvas, GamePlay& play);

// The continue button (hidden) in the boost buttons' place; its press requests the next episode.
engine::GameObject& BuildContinueButton(engine::Runtime& runtime, engine::GameObject& canvas, GamePlay& play);

// The pool of floating gain numbers and its template.
NumPool& BuildNumPool(engine::Runtime& runtime, engine::GameObject& canvas);

}  // namespace game
