#include "engine/ui/Image.h"

#include "engine/GameObject.h"

namespace engine {

void Image::SetNativeSize() {
    if (sprite) transform().size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

Rect Image::DrawnRect(const View& view, const Sprite* picture) const {
    Rect r = CanvasRect(view);
    if (!preserveAspect || !picture || picture->width <= 0 || picture->height <= 0) return r;
    float aspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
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
    if (command.color.a <= 0) return;
    float fill = Clamp01(fillAmount);
    if (type == Type::FilledHorizontal) {
        command.rect.w *= fill;
        command.uv.w = fill;
    } else if (type == Type::FilledVertical) {
        float cut = command.rect.h * (1 - fill);
        command.rect.y += cut;
        command.rect.h -= cut;
        command.uv.y = 1 - fill;
        command.uv.h = fill;
    }
    if (command.rect.w <= 0 || command.rect.h <= 0) return;
    context.out.push_back(std::move(command));
}

}  // namespace engine
