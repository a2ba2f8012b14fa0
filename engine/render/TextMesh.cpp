/*
 * Lays out a block of text and emits one command per non-empty line. Every line is measured first,
 * because both the anchor and the alignment need the width of the widest one. The anchor then
 * places the block about the object's canvas position, and the alignment places each line inside
 * the block.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

// There is at least one line, and a trailing break adds an empty one, which counts towards the
// block's height.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

}  // namespace

void TextMesh::Draw(DrawContext& context) {
    if (text.empty() || color.a <= 0) return;
    auto& metrics = context.runtime.textMetrics();
    // Canvas units per pixel of the text's own size.
    float scale = context.view.pixelsPerUnit() / pixelsPerUnit * transform().lossyScale().y;
    // With 128 canvas units per world unit, 100 pixels per unit and scale 1, a fontSize of 32
    // becomes 40.96.
    float canvasSize = fontSize * scale;
    float lineHeight = metrics.LineHeight(canvasSize) * lineSpacing;

    std::vector<std::string> lines = SplitLines(text);
    std::vector<float> widths;
    float blockWidth = 0;
    for (const auto& line : lines) {
        widths.push_back(metrics.MeasureWidth(line, canvasSize));
        blockWidth = std::max(blockWidth, widths.back());
    }
    float blockHeight = lineHeight * static_cast<float>(lines.size());

    // The anchor's number is read as row * 3 + column, so the order of TextAnchor's values
    // matters: 5 gives column 2 and row 1, putting the position at the middle of the block's right
    // edge.
    int column = static_cast<int>(anchor) % 3;
    int row = static_cast<int>(anchor) / 3;
    Vec2 origin = context.view.WorldToCanvas(transform().position());
    float left = origin.x - (column == 0 ? 0 : column == 1 ? blockWidth / 2 : blockWidth);
    float top = origin.y - (row == 0 ? 0 : row == 1 ? blockHeight / 2 : blockHeight);

    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but still takes up its height, since the next line's y comes
        // from its index.
        if (lines[i].empty()) continue;
        float slack = blockWidth - widths[i];
        float x = left + (alignment == Alignment::Left ? 0 : alignment == Alignment::Center ? slack / 2 : slack);
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        command.rect = {x, top + lineHeight * static_cast<float>(i), widths[i], lineHeight};
        command.color = color;
        command.text = lines[i];
        command.fontSize = canvasSize;
        command.objectName = gameObject().name;
        context.out.push_back(std::move(command));
    }
}

}  // namespace engine
