// A UI element that draws inside its transform's rectangle and can take pointer presses.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Graphic : public Renderer {
public:
    Color color = Color::White();
    // Takes presses (and blocks them from what lies beneath).
    bool raycastTarget = true;
    // Multiplied in by a button's transition; 1 when untouched.
    Color tint = Color::White();
    // Colour as drawn: own colour times the tint.
    Color EffectiveColor() const;
};

}  // namespace engine
