/*
 * Lays text out into lines and emits one draw command for each visible line. Layout picks the font
 * size, wraps at that size and remembers its inputs, so DrawnFontSize, Lines and Draw share one
 * result until an input changes. For text being typed out, the lines belong to the whole text and
 * Draw reveals them by byte position.
 */
#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"

namespace engine {

const std::string& Text::LaidOutSource() const {
    // Returns one of the members themselves, not a copy; Draw compares addresses to learn which
    // was chosen.
    return !fullText.empty() && fullText.starts_with(text) ? fullText : text;
}

void Text::Layout(ITextMetrics& metrics) {
    const Vec2 box = transform().size;
    const std::string& source = LaidOutSource();
    // Any new field that affects wrapping or size must join this comparison and the copies below,
    // or old lines would stay. The initial sizes of -1 make the first call lay out even an empty
    // text.
    if (source == laidOutText_ && fontSize == laidOutSize_ && box.x == laidOutBox_.x && box.y == laidOutBox_.y &&
        lineSpacing == laidOutSpacing_ && maxLines == laidOutMaxLines_ && resizeTextForBestFit == laidOutBestFit_ &&
        resizeTextMinSize == laidOutMinSize_)
        return;
    // The size is settled first because the wrapping depends on it.
    drawnSize_ = resizeTextForBestFit
                     ? BestFitSize(metrics, source, fontSize, resizeTextMinSize, box.x, box.y, lineSpacing, maxLines)
                     : fontSize;
    lines_ = WrapText(metrics, source, drawnSize_, box.x);
    laidOutText_ = source;
    laidOutSize_ = fontSize;
    laidOutBox_ = box;
    laidOutSpacing_ = lineSpacing;
    laidOutMaxLines_ = maxLines;
    laidOutBestFit_ = resizeTextForBestFit;
    laidOutMinSize_ = resizeTextMinSize;
}

float Text::DrawnFontSize(ITextMetrics& metrics) {
    Layout(metrics);
    return drawnSize_;
}

const std::vector<TextLine>& Text::Lines(ITextMetrics& metrics) {
    Layout(metrics);
    return lines_;
}

void Text::Draw(DrawContext& context) {
    Color drawn = EffectiveColor();
    if (text.empty() || drawn.a <= 0) return;
    Rect box = CanvasRect(context.view);
    // Layout happens in canvas units of the text's own scale, so scaled text keeps its wrapping.
    float scale = transform().size.x != 0 ? box.w / transform().size.x : 1;
    auto& metrics = context.runtime.textMetrics();
    const auto& lines = Lines(metrics);
    // Read after Lines, which brings the drawn size up to date.
    const float size = drawnSize_;
    float lineHeight = metrics.LineHeight(size) * lineSpacing;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    float localHeight = transform().size.y;
    // Measured down from the box's top. Two lines of 30 in a box 100 high start at 0, 20 or 40; a
    // block taller than the box gets a negative top in the middle and lower rows.
    float top = row == 0 ? 0 : row == 1 ? (localHeight - blockHeight) / 2 : localHeight - blockHeight;
    const bool typing = &LaidOutSource() == &fullText;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        // With "Hello world" wrapped after "Hello", the second line spans bytes 6 to 11. It is
        // skipped while text has 6 bytes or fewer, and at 9 bytes shows "wor".
        if (typing && line.begin >= text.size()) break;  // not typed yet
        // Uses the finished line's width even for a partial line, so centred and right-aligned
        // characters stay put as more appear.
        float left = column == 0 ? 0 : column == 1 ? (transform().size.x - line.width) / 2 : transform().size.x - line.width;
        const bool partial = typing && line.end > text.size();
        std::string shown = partial ? ValidUtf8(std::string_view(text).substr(line.begin)) : line.text;
        const float width = partial ? metrics.MeasureWidth(shown, size) : line.width;
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        command.rect = {box.x + left * scale, box.y + (top + lineHeight * static_cast<float>(i)) * scale,
                        width * scale, lineHeight * scale};
        command.color = drawn;
        command.text = std::move(shown);
        // The full line is passed along only when the visible part is exactly its beginning.
        if (partial && line.text.starts_with(command.text)) command.typedLine = line.text;
        command.fontSize = size * scale;
        command.objectName = gameObject().name;
        context.out.push_back(std::move(command));
    }
}

}  // namespace engine
