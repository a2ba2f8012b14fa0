#include "platform/web/BrowserServices.h"

#include "platform/web/JsBridge.h"

namespace platform::web {

engine::TextureInfo BrowserServices::LoadTexture(const std::filesystem::path& file) {
    int32_t size[2] = {0, 0};
    engine::TextureId id = bt_js_texture_load(file.string().c_str(), size);
    if (id == 0) return {0, 0, 0, "not a PNG or JPEG picture, or not in the content pack"};
    return {id, size[0], size[1], {}};
}

float BrowserServices::MeasureWidth(std::string_view utf8, float fontSize) {
    if (utf8.empty() || fontSize <= 0) return 0;
    return static_cast<float>(bt_js_measure_width(utf8.data(), utf8.size(), fontSize));
}

float BrowserServices::LineHeight(float fontSize) {
    if (fontSize <= 0) return 0;
    return static_cast<float>(bt_js_line_height(fontSize));
}

void BrowserServices::OpenURL(const std::string& url) { bt_js_open_url(url.c_str()); }
void BrowserServices::Vibrate(int milliseconds) { bt_js_vibrate(milliseconds); }

void BrowserServices::SetTextInputActive(bool active, engine::Rect canvasRect) {
    bt_js_text_input(active ? 1 : 0, canvasRect.x, canvasRect.y, canvasRect.w, canvasRect.h);
}

void BrowserServices::SetTextInputText(const std::string& text) { bt_js_text_input_text(text.c_str()); }

}  // namespace platform::web
