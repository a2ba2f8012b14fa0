#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Runtime;

// Fills the frame's draw list from the renderers in draw order (engine/render/DrawOrder.h).
void BuildDrawList(Runtime& runtime, DrawList& out);

}  // namespace engine
