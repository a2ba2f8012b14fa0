// Clips the drawing and the presses of everything below its object to the object's rectangle
// (nested masks intersect), as a scrolling list needs.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct View;

class RectMask : public Component {};

// The canvas rectangle the object is clipped to by the masks above it (its own included), if any.
std::optional<Rect> MaskRectOf(const GameObject& object, const View& view);

// Clips the commands from `first` on to the rectangle: rectangles and unrotated sprites are cut
// (a sprite's picture with them), a text line is kept only while its middle and its whole height lie
// inside (never cut, never spilling past the edge), and what falls wholly outside is dropped.
void ClipCommands(std::vector<DrawCommand>& commands, size_t first, Rect clip);

}  // namespace engine
