// The renderers that draw this frame, in draw order (last = topmost): what the draw list is made
// of and what the UI events offer a press to, front to back.
#pragma once

#include <vector>

namespace engine {

class Runtime;
class Renderer;

std::vector<Renderer*> CollectRenderers(Runtime& runtime);

}  // namespace engine
