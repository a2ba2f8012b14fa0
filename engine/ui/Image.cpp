/*
 * Turns an image's fields into draw commands, afresh on each draw. Draw takes its rectangle from
 * DrawnRect, trims it and the picture's uv for a filled type, and appends the result to the
 * context's list. DrawFrame then appends the frame's bars after it, placed on the trimmed
 * rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void Image::SetNativeSize() {
    if (sprite) transform().size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

Rect Image::DrawnRect(const View& view, const Sprite* picture) const {
    Rect r = CanvasRect(view);
    // A picture without a positive size keeps the full rectangle, which also keeps the aspect
    // divisions below away from zero.
    if (!preserveAspect || !picture || picture->width <= 0 || picture->height <= 0) return r;
    float aspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
    // A square picture in a 200 by 100 rectangle has aspect 1 against 2, so w becomes 100 and x
    // moves right by 50.
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        r.x += (r.w - w) / 2;
        r.w = w;
    } else {
        float h = r.w / aspect;
        r.y += (r.h - h) / 2;
        r.h = h;
    }
    return r;
}

void Image::Draw(DrawContext& context) {
    DrawCommand command;
    command.kind = sprite ? DrawCommand::Kind::Sprite : DrawCommand::Kind::Rect;
    command.rect = DrawnRect(context.view, sprite.get());
    command.color = EffectiveColor();
    command.texture = sprite ? sprite->texture : 0;
    command.rotation = transform().localRotation;
    command.flipX = transform().lossyScale().x < 0;
    command.objectName = gameObject().name;
    // A fully transparent image adds nothing, not even its frame.
    if (command.color.a <= 0) return;
    float fill = Clamp01(fillAmount);
    if (type == Type::FilledHorizontal) {
        command.rect.w *= fill;
        command.uv.w = fill;
    } else if (type == Type::FilledVertical) {
        // The top is cut so the bottom stays. With height 80 and fill 0.25, the cut is 60, leaving
        // the lowest 20 units and uv from 0.75 down.
        float cut = command.rect.h * (1 - fill);
        command.rect.y += cut;
        command.rect.h -= cut;
        command.uv.y = 1 - fill;
        command.uv.h = fill;
    }
    if (command.rect.w <= 0 || command.rect.h <= 0) return;
    // Copied first, because the command is moved from before the frame is drawn.
    const Rect drawn = command.rect;
    context.out.push_back(std::move(command));
    if (frameWidth > 0) DrawFrame(context, drawn);
}

void Image::DrawFrame(DrawContext& context, Rect drawn) const {
    // Capped at half of each dimension so that opposite bars never overlap and the side bars'
    // height never goes negative.
    const float side = std::min({frameWidth, drawn.w / 2, drawn.h / 2});
    const Rect edges[] = {
        {drawn.x, drawn.y, drawn.w, side},
        {drawn.x, drawn.y + drawn.h - side, drawn.w, side},
        {drawn.x, drawn.y + side, side, drawn.h - 2 * side},
        {drawn.x + drawn.w - side, drawn.y + side, side, drawn.h - 2 * side},
    };
    Color shown = frameColor;
    // The frame fades with the image but does not take its hue.
    shown.a *= EffectiveColor().a;
    for (const Rect& edge : edges) {
        DrawCommand command;
        command.kind = DrawCommand::Kind::Rect;
        command.rect = edge;
        command.color = shown;
        command.objectName = gameObject().name;
        context.out.push_back(std::move(command));
    }
}

}  // namespace engine
