/*
 * Emits one sprite command, or none when there is no sprite or the colour is fully transparent.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/GameObject.h"

namespace engine {

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite || color.a <= 0) return;
    Vec2 scale = transform().lossyScale();
    // A sprite 200 pixels wide at 100 pixels per unit and scale 1.5 is 3 units wide.
    Vec2 size{static_cast<float>(sprite->width) / pixelsPerUnit * scale.x,
              static_cast<float>(sprite->height) / pixelsPerUnit * scale.y};
    DrawCommand command;
    command.kind = DrawCommand::Kind::Sprite;
    command.rect = context.view.WorldBoxToCanvas(transform().position(), size);
    command.color = color;
    command.texture = sprite->texture;
    command.rotation = transform().localRotation;
    // A flip and a negative x scale cancel out. The rectangle can't carry the mirroring, as
    // WorldBoxToCanvas makes its size positive.
    command.flipX = flipX != (scale.x < 0);
    command.objectName = gameObject().name;
    context.out.push_back(std::move(command));
}

}  // namespace engine
