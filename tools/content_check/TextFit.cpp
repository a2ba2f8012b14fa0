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
    game::ui::TextBox drawn = box;
    if (box.minFontSize > 0)
        drawn.fontSize = engine::BestFitSize(metrics, text, box.fontSize, box.minFontSize, box.size.x, box.size.y,
                                             box.lineSpacing, box.maxLines);
    const auto lines = engine::WrapText(metrics, text, drawn.fontSize, box.size.x);
    const std::size_t held = static_cast<std::size_t>(LinesHeld(metrics, drawn));
    // Wrapping breaks anywhere when it must, so every line keeps to the width: only the count can overflow.
    if (lines.size() <= held) return std::nullopt;
    std::size_t extra = 0;
    for (std::size_t i = held; i < lines.size(); ++i) extra += engine::DecodeUtf8(lines[i].text).size();
    std::string counts = std::to_string(lines.size()) + " lines, the box holds " + std::to_string(held);
    if (extra == 0) return counts;
    return Characters(extra) + " too long (" + counts + ")";
}

std::optional<std::string> OverflowUnwrapped(engine::ITextMetrics& metrics, std::string_view text,
                                             const game::ui::TextBox& box) {
    std::size_t count = 0;
    for (std::size_t start = 0; start <= text.size(); ++count) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::vector<char32_t> line = engine::DecodeUtf8(text.substr(start, end - start));
        std::size_t extra = 0;
        while (!line.empty() && metrics.MeasureWidth(engine::EncodeUtf8(line), box.fontSize) > box.size.x) {
            line.pop_back();
            ++extra;
        }
        if (extra > 0) return "line " + std::to_string(count + 1) + " is " + Characters(extra) + " too long";
        start = end + 1;
    }
    const std::size_t held = static_cast<std::size_t>(LinesHeld(metrics, box));
    if (count <= held) return std::nullopt;
    return std::to_string(count) + " lines, the box holds " + std::to_string(held);
}

}  // namespace content_check
