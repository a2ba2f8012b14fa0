// A picture in world space: its size is the sprite's pixel size over pixelsPerUnit, times the
// object's scale (a negative x scale mirrors it).
#pragma once

#include "engine/Assets.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    float pixelsPerUnit = 100;

    void Draw(DrawContext& context) override;
};

}  // namespace engine
