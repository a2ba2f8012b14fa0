// The ending's caption: where it sits over the dark band that keeps it readable, and the area
// its lines keep to. The scene places its text mesh from it and the content validator checks the
// timeline's captions against it.
#pragma once

#include "engine/CanvasSize.h"
#include "game/ui/TextBox.h"

namespace game::end_layout {

// Canvas units; the caption's text mesh sits at the same place in world units of 100 pixels.
inline constexpr ui::TextBox kCaption{{0, -430}, {engine::kCanvasWidth - 60, 300}, 40, 0, 1.25f};
inline constexpr float kPixelsPerUnit = 100;

}  // namespace game::end_layout
