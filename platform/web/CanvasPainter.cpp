#include "platform/web/CanvasPainter.h"

#include "platform/web/JsBridge.h"

namespace platform::web {

void PaintDrawList(const engine::DrawList& list) {
    const engine::Color& clear = list.clearColor;
    bt_js_begin_frame(clear.r, clear.g, clear.b);
    for (const auto& command : list.commands) {
        const engine::Rect& r = command.rect;
        const engine::Color& c = command.color;
        switch (command.kind) {
            case engine::DrawCommand::Kind::Sprite:
                bt_js_draw_sprite(command.texture, r.x, r.y, r.w, r.h, command.uv.x, command.uv.y, command.uv.w,
                                  command.uv.h, c.r, c.g, c.b, c.a, command.rotation, command.flipX ? 1 : 0);
                break;
            case engine::DrawCommand::Kind::Rect: bt_js_draw_rect(r.x, r.y, r.w, r.h, c.r, c.g, c.b, c.a); break;
            case engine::DrawCommand::Kind::Text:
                if (!command.text.empty())
                    bt_js_draw_text(command.text.c_str(), command.fontSize, r.x, r.y, r.w, r.h, c.r, c.g, c.b, c.a);
                break;
        }
    }
}

}  // namespace platform::web
