// UTF-8 text laid out inside the rectangle: wrapped to its width, aligned by the anchor.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 32;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;

    void Draw(DrawContext& context) override;
    // Lines as laid out for the current text and width (cached while they stay the same).
    const std::vector<TextLine>& Lines(ITextMetrics& metrics, float width);

private:
    std::string laidOutText_;
    float laidOutSize_ = -1;
    float laidOutWidth_ = -1;
    std::vector<TextLine> lines_;
};

}  // namespace engine
