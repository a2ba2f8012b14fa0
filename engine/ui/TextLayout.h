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

}  // namespace engine
