// What the engine asks a backend to draw this frame, in order, in canvas units (720 x 1280,
// x right, y down).
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Platform.h"

namespace engine {

struct DrawCommand {
    enum class Kind { Sprite, Rect, Text };
    Kind kind = Kind::Rect;
    Rect rect;
    Color color;
    TextureId texture = 0;   // Sprite
    Rect uv{0, 0, 1, 1};     // Sprite: part of the texture, in fractions
    float rotation = 0;      // degrees, counter-clockwise, about the rectangle's centre
    bool flipX = false;
    std::string text;        // Text: one laid-out line; rect is its line box
    std::string typedLine;   // Text being typed: the whole line that text begins, of which text shows
    float fontSize = 0;
    std::string objectName;  // the object that drew it, for inspection
};

struct DrawList {
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;
};

}  // namespace engine
