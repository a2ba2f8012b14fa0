#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

const std::vector<TextLine>& Text::Lines(ITextMetrics& metrics, float width) {
    if (text != laidOutText_ || fontSize != laidOutSize_ || width != laidOutWidth_) {
        lines_ = WrapText(metrics, text, fontSize, width);
        laidOutText_ = text;
        laidOutSize_ = fontSize;
        laidOutWidth_ = width;
    }
    return lines_;
}

void Text::Draw(DrawContext& context) {
    Color drawn = EffectiveColor();
    if (text.empty() || drawn.a <= 0) return;
    Rect box = CanvasRect(context.view);
    // Layout happens in canvas units of the text's own scale, so scaled text keeps its wrapping.
    float scale = transform().size.x != 0 ? box.w / transform().size.x : 1;
    auto& metrics = context.runtime.textMetrics();
    const auto& lines = Lines(metrics, transform().size.x);
    float lineHeight = metrics.LineHeight(fontSize) * lineSpacing;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    float localHeight = transform().size.y;
    float top = row == 0 ? 0 : row == 1 ? (localHeight - blockHeight) / 2 : localHeight - blockHeight;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        float left = column == 0 ? 0 : column == 1 ? (transform().size.x - line.width) / 2 : transform().size.x - line.width;
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        command.rect = {box.x + left * scale, box.y + (top + lineHeight * static_cast<float>(i)) * scale,
                        line.width * scale, lineHeight * scale};
        command.color = drawn;
        command.text = line.text;
        command.fontSize = fontSize * scale;
        command.objectName = gameObject().name;
        context.out.push_back(std::move(command));
    }
}

}  // namespace engine
