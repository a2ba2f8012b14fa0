// UTF-8 text laid out inside the rectangle: wrapped to its width, aligned by the anchor. With best
// fit on, text that would need more lines than the rectangle holds (maxLines, or its height) is
// drawn smaller, down to resizeTextMinSize.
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
    // While text is typed out: the whole text it grows into. When text is its beginning, the layout
    // is made for the whole text and only text's part of it is drawn, so no character moves as
    // more of them appear.
    std::string fullText;
    float fontSize = 32;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    int maxLines = 0;  // 0: as many as the height holds (only best fit keeps to it)
    bool resizeTextForBestFit = false;
    float resizeTextMinSize = 10;

    void Draw(DrawContext& context) override;
    // The size the text is drawn at: fontSize, or with best fit the largest size that fits.
    float DrawnFontSize(ITextMetrics& metrics);
    // Lines as laid out at the drawn size for the current text and rectangle (cached while they stay the same).
    const std::vector<TextLine>& Lines(ITextMetrics& metrics);

private:
    void Layout(ITextMetrics& metrics);
    // The text the layout is made for: fullText while text is its beginning, else text.
    const std::string& LaidOutSource() const;

    std::string laidOutText_;
    float laidOutSize_ = -1;
    Vec2 laidOutBox_{-1, -1};
    float laidOutSpacing_ = -1;
    int laidOutMaxLines_ = -1;
    bool laidOutBestFit_ = false;
    float laidOutMinSize_ = -1;
    float drawnSize_ = 0;
    std::vector<TextLine> lines_;
};

}  // namespace engine
