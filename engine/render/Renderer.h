// Base of everything that draws. The draw list is built by walking the hierarchy (roots in
// creation order, children in sibling order) and sorting stably by sorting order; a Canvas gives
// its sorting order to everything below it.
#pragma once

#include "engine/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

struct DrawContext {
    Runtime& runtime;
    View view;
    std::vector<DrawCommand>& out;
};

class Renderer : public Component {
public:
    int sortingOrder = 0;
    virtual void Draw(DrawContext& context) = 0;
    // The canvas rectangle of the object's box (transform size in world units).
    Rect CanvasRect(const View& view) const;
};

}  // namespace engine
