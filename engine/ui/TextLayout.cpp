#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Utf8.h"

namespace engine {

namespace {

bool IsWordChar(char32_t c) { return c < 0x80 && c != ' ' && c != '\n'; }

}  // namespace

std::vector<TextLine> WrapText(ITextMetrics& metrics, std::string_view text, float fontSize, float maxWidth) {
    std::vector<TextLine> lines;
    auto chars = DecodeUtf8(text);
    std::vector<char32_t> line;
    auto flush = [&] {
        std::string s = EncodeUtf8(line);
        lines.push_back({s, metrics.MeasureWidth(s, fontSize)});
        line.clear();
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == '\n') {
            flush();
            continue;
        }
        line.push_back(c);
        if (maxWidth <= 0 || line.size() == 1 || metrics.MeasureWidth(EncodeUtf8(line), fontSize) <= maxWidth) continue;
        // Too wide: move the last character, or the Latin word it ends, to a new line.
        size_t breakAt = line.size() - 1;
        if (IsWordChar(c)) {
            size_t start = breakAt;
            while (start > 0 && IsWordChar(line[start - 1])) --start;
            if (start > 0) breakAt = start;
        }
        std::vector<char32_t> carry(line.begin() + static_cast<std::ptrdiff_t>(breakAt), line.end());
        line.resize(breakAt);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        flush();
        while (!carry.empty() && carry.front() == ' ') carry.erase(carry.begin());
        line = std::move(carry);
    }
    if (!line.empty() || lines.empty() || (!chars.empty() && chars.back() == '\n')) flush();
    return lines;
}

int LinesHeld(ITextMetrics& metrics, float fontSize, float lineSpacing, float height, int maxLines) {
    if (maxLines > 0) return maxLines;
    const float lineHeight = metrics.LineHeight(fontSize) * lineSpacing;
    return std::max(1, lineHeight > 0 ? static_cast<int>(height / lineHeight) : 1);
}

float BestFitSize(ITextMetrics& metrics, std::string_view text, float maxSize, float minSize, float width, float height,
                  float lineSpacing, int maxLines) {
    auto fits = [&](float size) {
        return WrapText(metrics, text, size, width).size() <=
               static_cast<size_t>(LinesHeld(metrics, size, lineSpacing, height, maxLines));
    };
    if (maxSize <= minSize || fits(maxSize)) return std::max(maxSize, minSize);
    for (float size = std::floor(maxSize); size > minSize; --size) {
        if (size < maxSize && fits(size)) return size;
    }
    return minSize;
}

}  // namespace engine
