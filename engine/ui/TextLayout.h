// Wraps UTF-8 text into lines that fit a width: Chinese text breaks between any two characters,
// Latin words stay whole when they fit, "\n" always breaks. Chinese line-breaking rules hold: no
// line starts with a closing or comma-like mark and none ends with an opening mark; the character
// before such a break moves down with it, and a mark hangs past the margin only when nothing else
// can move. A paragraph's last line never shows one character alone when the line above can spare
// one. Every text that wraps (the UI, the debug console, the content validator) wraps here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Platform.h"

namespace engine {

struct TextLine {
    std::string text;
    float width = 0;
    // Bytes [begin, end) of the wrapped text that the line shows.
    size_t begin = 0;
    size_t end = 0;
};

std::vector<TextLine> WrapText(ITextMetrics& metrics, std::string_view text, float fontSize, float maxWidth);

// Marks that never start a line (closing brackets, commas, stops, ellipsis, dash, both widths)
// and marks that never end one (opening brackets).
bool IsLineStartForbidden(char32_t c);
bool IsLineEndForbidden(char32_t c);

// The lines a box of `height` holds at `fontSize`: maxLines when set (above 0), otherwise as many
// as the height takes, at least one.
int LinesHeld(ITextMetrics& metrics, float fontSize, float lineSpacing, float height, int maxLines);

// The largest size from maxSize down to minSize, in whole units, at which the text wrapped to
// `width` keeps to the lines the box holds; minSize when none does.
float BestFitSize(ITextMetrics& metrics, std::string_view text, float maxSize, float minSize, float width, float height,
                  float lineSpacing, int maxLines);

}  // namespace engine
