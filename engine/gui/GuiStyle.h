// Looks of the immediate-mode GUI's controls, in canvas units.
#pragma once

#include "engine/Math.h"

namespace engine {

struct GuiMargin {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

struct GuiStyle {
    float fontSize = 20;
    Color textColor = Color::White();
    Color background = Color::Clear();
    GuiMargin margin;
    float fixedHeight = 0;   // 0: as tall as its text
    bool stretchWidth = true;
    bool wordWrap = true;
    bool centered = false;   // text centred in the control, else from its top-left corner
};

struct GuiSkin {
    GuiStyle window{24, Color::White(), {0.08f, 0.08f, 0.1f, 0.88f}, {8, 8, 8, 8}, 0, true, false, true};
    GuiStyle label{20, {0.92f, 0.92f, 0.92f, 1}, Color::Clear(), {4, 4, 2, 2}, 0, true, true, false};
    GuiStyle button{24, Color::White(), {0.32f, 0.32f, 0.36f, 0.95f}, {4, 4, 4, 4}, 0, true, false, true};
};

}  // namespace engine
