// A text's place on screen as the scene builders lay it out and the content validator measures it.
#pragma once

#include "engine/Math.h"

namespace game::ui {

struct TextBox {
    engine::Vec2 position;  // centre, in the parent's canvas units
    engine::Vec2 size;
    float fontSize = 32;
    int maxLines = 0;  // 0: as many as the height holds
    float lineSpacing = 1;
    float minFontSize = 0;  // above 0: text too long for the box is drawn smaller, down to this size
};

}  // namespace game::ui
