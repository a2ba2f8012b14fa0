#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Utf8.h"

namespace engine {

namespace {

bool IsWordChar(char32_t c) { return c < 0x80 && c != ' ' && c != '\n'; }

constexpr std::u32string_view kNoLineStart =
    U"，。、；：？！」』）】》〉〕］｝”’…—．,.;:?!)]}｡｣､";
constexpr std::u32string_view kNoLineEnd = U"「『（【《〈〔［｛“‘([{｢";

// The text's characters with the byte offset of each; offsets has one more entry, the text's end.
struct Decoded {
    std::vector<char32_t> chars;
    std::vector<size_t> offsets;
};

Decoded Decode(std::string_view text) {
    Decoded decoded;
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8SequenceLength(text, i);
        decoded.chars.push_back(DecodeUtf8(text.substr(i, length)).front());
        decoded.offsets.push_back(i);
        i += length;
    }
    decoded.offsets.push_back(text.size());
    return decoded;
}

// Where a line that runs past the width at character `last` breaks (the first character of the
// next line), or `last + 1` when the mark at `last` hangs past the margin instead.
size_t BreakBefore(const std::vector<char32_t>& chars, size_t start, size_t last) {
    size_t breakAt = last;
    if (IsWordChar(chars[last])) {
        size_t wordStart = last;
        while (wordStart > start && IsWordChar(chars[wordStart - 1])) --wordStart;
        if (wordStart > start) breakAt = wordStart;
    }
    auto forbidden = [&](size_t at) {
        return IsLineStartForbidden(chars[at]) || IsLineEndForbidden(chars[at - 1]);
    };
    size_t moved = breakAt;
    while (moved > start + 1 && forbidden(moved)) --moved;
    if (!forbidden(moved)) return moved;
    // Nothing can move down with it: a closing mark hangs, anything else breaks where it must.
    return breakAt == last && IsLineStartForbidden(chars[last]) ? last + 1 : breakAt;
}

// Where a paragraph's last line [lastStart, end) should start so that it does not hold a single
// character alone (with the marks that follow it): one character of the line above, or two when
// a mark must come along, moves down, as long as the line above keeps kMinLineKept characters.
// lastStart when nothing should move.
size_t WidowFreeStart(const std::vector<char32_t>& chars, size_t lineAboveStart, size_t lastStart, size_t end) {
    constexpr size_t kMinLineKept = 4;
    constexpr size_t kMostMoved = 2;
    auto isMark = [&](size_t at) { return IsLineStartForbidden(chars[at]); };
    auto breaksBadly = [&](size_t at) { return isMark(at) || IsLineEndForbidden(chars[at - 1]); };
    if (lastStart < lineAboveStart + kMinLineKept + 1) return lastStart;
    size_t shown = 0;
    for (size_t at = lastStart; at < end; ++at) shown += isMark(at) ? 0 : 1;
    auto latin = [&](size_t at) { return IsWordChar(chars[at]) || chars[at] == ' '; };
    if (shown != 1 || latin(lastStart) || latin(lastStart - 1)) return lastStart;
    size_t start = lastStart - 1;
    while (start + kMostMoved > lastStart && breaksBadly(start)) --start;
    if (breaksBadly(start) || latin(start) || start < lineAboveStart + kMinLineKept) return lastStart;
    return start;
}

}  // namespace

bool IsLineStartForbidden(char32_t c) { return kNoLineStart.find(c) != std::u32string_view::npos; }
bool IsLineEndForbidden(char32_t c) { return kNoLineEnd.find(c) != std::u32string_view::npos; }

std::vector<TextLine> WrapText(ITextMetrics& metrics, std::string_view text, float fontSize, float maxWidth) {
    const Decoded decoded = Decode(text);
    const std::vector<char32_t>& chars = decoded.chars;
    auto bytes = [&](size_t from, size_t to) {
        return text.substr(decoded.offsets[from], decoded.offsets[to] - decoded.offsets[from]);
    };
    std::vector<TextLine> lines;
    auto emit = [&](size_t from, size_t to) {
        std::string shown = ValidUtf8(bytes(from, to));
        const float width = metrics.MeasureWidth(shown, fontSize);
        lines.push_back({std::move(shown), width, decoded.offsets[from], decoded.offsets[to]});
    };
    size_t start = 0;
    bool hanging = false;                                // a mark of this line already hangs past the margin
    constexpr size_t kNoLineAbove = static_cast<size_t>(-1);
    size_t lineAboveStart = kNoLineAbove;               // the paragraph's line above this one, when it wrapped
    auto endParagraph = [&](size_t end) {
        if (lineAboveStart != kNoLineAbove && start < end) {
            const size_t moved = WidowFreeStart(chars, lineAboveStart, start, end);
            if (moved != start && metrics.MeasureWidth(bytes(moved, end), fontSize) <= maxWidth) {
                lines.pop_back();
                emit(lineAboveStart, moved);
                start = moved;
            }
        }
        emit(start, end);
        lineAboveStart = kNoLineAbove;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == '\n') {
            endParagraph(i);
            start = i + 1;
            hanging = false;
            continue;
        }
        if (maxWidth <= 0 || i == start || metrics.MeasureWidth(bytes(start, i + 1), fontSize) <= maxWidth) continue;
        size_t breakAt = BreakBefore(chars, start, i);
        if (breakAt > i && !hanging) {
            hanging = true;
            continue;
        }
        breakAt = std::min(breakAt, i);
        hanging = false;
        size_t end = breakAt;
        while (end > start && chars[end - 1] == ' ') --end;
        emit(start, end);
        lineAboveStart = start;
        start = breakAt;
        while (start <= i && chars[start] == ' ') ++start;
    }
    if (start < chars.size() || lines.empty() || (!chars.empty() && chars.back() == '\n')) endParagraph(chars.size());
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
