// Text in world space: lines broken only at "\n" (never wrapped), placed about the object's
// position by the anchor, each line aligned within the block. fontSize is in pixels at
// pixelsPerUnit pixels per world unit, so the text scales with the camera as a sprite does.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace engine {

class TextMesh : public Renderer {
public:
    enum class Alignment { Left, Center, Right };

    std::string text;
    Color color = Color::White();
    float fontSize = 32;
    float pixelsPerUnit = 100;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Alignment alignment = Alignment::Center;

    void Draw(DrawContext& context) override;
};

}  // namespace engine
