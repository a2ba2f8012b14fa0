#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Runtime;
class Renderer;

// Renderers that would draw this frame, in draw order (last = topmost).
std::vector<Renderer*> CollectRenderers(Runtime& runtime);
void BuildDrawList(Runtime& runtime, DrawList& out);

}  // namespace engine
