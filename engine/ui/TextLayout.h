// Wraps UTF-8 text into lines that fit a width: Chinese text breaks between any two characters,
// Latin words stay whole when they fit, "\n" always breaks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Platform.h"

namespace engine {

struct TextLine {
    std::string text;
    float width = 0;
};

std::vector<TextLine> WrapText(ITextMetrics& metrics, std::string_view text, float fontSize, float maxWidth);

// The lines a box of `height` holds at `fontSize`: maxLines when set (above 0), otherwise as many
// as the height takes, at least one.
int LinesHeld(ITextMetrics& metrics, float fontSize, float lineSpacing, float height, int maxLines);

// The largest size from maxSize down to minSize, in whole units, at which the text wrapped to
// `width` keeps to the lines the box holds; minSize when none does.
float BestFitSize(ITextMetrics& metrics, std::string_view text, float maxSize, float minSize, float width, float height,
                  float lineSpacing, int maxLines);

}  // namespace engine
