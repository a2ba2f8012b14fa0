#include "tools/content_check/TextFit.h"

#include <algorithm>
#include <vector>

#include "engine/Utf8.h"
#include "engine/ui/TextLayout.h"
#include "game/flow/CreatName.h"

namespace content_check {

namespace {

std::string Characters(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " character" : " characters");
}

// More than any box of the game shows: refused before measuring, which grows with the length.
constexpr std::size_t kLongestText = 1000;

std::optional<std::string> BeyondAnyBox(std::string_view text) {
    const std::size_t count = engine::DecodeUtf8(text).size();
    if (count <= kLongestText) return std::nullopt;
    return Characters(count) + ", more than any text box shows (at most " + std::to_string(kLongestText) + ")";
}

// The most characters, of count, that still fit (fits(0) holds): found by halving, so a long
// text is measured a few times instead of once per character.
template <typename Fits>
std::size_t MostThatFit(std::size_t count, const Fits& fits) {
    std::size_t low = 0;
    std::size_t high = count;
    if (fits(high)) return high;
    while (high - low > 1) {  // fits(low), !fits(high)
        const std::size_t middle = low + (high - low) / 2;
        if (fits(middle)) low = middle;
        else high = middle;
    }
    return low;
}

// How many characters of line, from its start, keep within width.
std::size_t FittingPrefix(engine::ITextMetrics& metrics, const std::vector<char32_t>& line, float fontSize,
                          float width) {
    return MostThatFit(line.size(), [&](std::size_t count) {
        return metrics.MeasureWidth(engine::EncodeUtf8({line.begin(), line.begin() + count}), fontSize) <= width;
    });
}

}  // namespace

std::string WithLongestNames(std::string_view text) {
    std::string longest;
    for (int i = 0; i < game::CreatName::kNameCharacterLimit; ++i) longest += "名";
    std::string out;
    for (char c : text) {
        if (c == '@' || c == '#') out += longest;
        else out += c;
    }
    return out;
}

int LinesHeld(engine::ITextMetrics& metrics, const game::ui::TextBox& box) {
    return engine::LinesHeld(metrics, box.fontSize, box.lineSpacing, box.size.y, box.maxLines);
}

std::optional<std::string> Overflow(engine::ITextMetrics& metrics, std::string_view text,
                                    const game::ui::TextBox& box) {
    if (auto tooLong = BeyondAnyBox(text)) return tooLong;
    game::ui::TextBox drawn = box;
    if (box.minFontSize > 0)
        drawn.fontSize = engine::BestFitSize(metrics, text, box.fontSize, box.minFontSize, box.size.x, box.size.y,
                                             box.lineSpacing, box.maxLines);
    const auto lines = engine::WrapText(metrics, text, drawn.fontSize, box.size.x);
    const std::size_t held = static_cast<std::size_t>(LinesHeld(metrics, drawn));
    // Wrapping breaks anywhere when it must, so every line keeps to the width: only the count can overflow.
    if (lines.size() <= held) return std::nullopt;
    // The characters to cut: the lines past the box can hold more than those, as a paragraph's
    // last line takes a character along rather than show one alone.
    const std::vector<char32_t> chars = engine::DecodeUtf8(text);
    const std::size_t kept = MostThatFit(chars.size(), [&](std::size_t count) {
        const std::string prefix = engine::EncodeUtf8({chars.begin(), chars.begin() + count});
        return engine::WrapText(metrics, prefix, drawn.fontSize, box.size.x).size() <= held;
    });
    const std::size_t extra = chars.size() - kept;
    std::string counts = std::to_string(lines.size()) + " lines, the box holds " + std::to_string(held);
    if (extra == 0) return counts;
    return Characters(extra) + " too long (" + counts + ")";
}

std::string AtSize(const char* label, const game::ui::TextBox& box) {
    return std::string("at ") + label + " (" + std::to_string(static_cast<int>(box.fontSize)) + " px)";
}

std::optional<std::string> OverflowUnwrapped(engine::ITextMetrics& metrics, std::string_view text,
                                             const game::ui::TextBox& box) {
    if (auto tooLong = BeyondAnyBox(text)) return tooLong;
    std::size_t count = 0;
    for (std::size_t start = 0; start <= text.size(); ++count) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<char32_t> line = engine::DecodeUtf8(text.substr(start, end - start));
        const std::size_t extra = line.size() - FittingPrefix(metrics, line, box.fontSize, box.size.x);
        if (extra > 0) return "line " + std::to_string(count + 1) + " is " + Characters(extra) + " too long";
        start = end + 1;
    }
    const std::size_t held = static_cast<std::size_t>(LinesHeld(metrics, box));
    if (count <= held) return std::nullopt;
    return std::to_string(count) + " lines, the box holds " + std::to_string(held);
}

}  // namespace content_check
