/*
 * Forwards the engine's requests for pictures, text measures, sharing and text input to the page
 * through the bt_js functions, turning their plain C results into engine types. The class holds no
 * state of its own, so whatever lasts between calls is kept by the page.
 */
#include "platform/web/BrowserServices.h"

#include <cstdlib>

#include "platform/web/JsBridge.h"

namespace platform::web {

engine::TextureInfo BrowserServices::LoadTexture(const std::filesystem::path& file) {
    int32_t size[2] = {0, 0};
    engine::TextureId id = bt_js_texture_load(file.string().c_str(), size);
    // Id 0 is the page's sign of failure; the reason travels in the result's last field, which is
    // left empty on success.
    if (id == 0) return {0, 0, 0, "not a PNG or JPEG picture, or not in the content pack"};
    return {id, size[0], size[1], {}};
}

void BrowserServices::SetMemoryBudget(size_t bytes) { bt_js_picture_budget(static_cast<double>(bytes)); }

void BrowserServices::DecodeAhead(engine::TextureId id, engine::Vec2 drawnSize) {
    bt_js_texture_ahead(id, drawnSize.x, drawnSize.y);
}

float BrowserServices::MeasureWidth(std::string_view utf8, float fontSize) {
    if (utf8.empty() || fontSize <= 0) return 0;
    // The length goes along because a string_view need not end in a zero byte.
    return static_cast<float>(bt_js_measure_width(utf8.data(), utf8.size(), fontSize));
}

float BrowserServices::LineHeight(float fontSize) {
    if (fontSize <= 0) return 0;
    return static_cast<float>(bt_js_line_height(fontSize));
}

void BrowserServices::OpenURL(const std::string& url) { bt_js_open_url(url.c_str()); }
void BrowserServices::Vibrate(int milliseconds) { bt_js_vibrate(milliseconds); }

std::string BrowserServices::OwnAddress() {
    char* address = bt_js_own_address();
    if (!address) return {};
    // The page hands over a malloc'd string that this side must free, so it is copied first; null
    // gives an empty address.
    std::string own = address;
    std::free(address);
    return own;
}

void BrowserServices::Share(const std::string& text, const std::string& address) {
    bt_js_share(text.c_str(), address.c_str(), engine::ClipboardShare(text, address).c_str());
}

std::optional<engine::ShareOutcome> BrowserServices::TakeShareOutcome() {
    const int outcome = bt_js_share_outcome();
    // A negative number means there is no outcome to take. The others are cast directly, so the
    // page's numbers must match the values of ShareOutcome.
    if (outcome < 0) return std::nullopt;
    return static_cast<engine::ShareOutcome>(outcome);
}

void BrowserServices::SetTextInputActive(bool active, engine::Rect canvasRect) {
    bt_js_text_input(active ? 1 : 0, canvasRect.x, canvasRect.y, canvasRect.w, canvasRect.h);
}

void BrowserServices::SetTextInputText(const std::string& text) { bt_js_text_input_text(text.c_str()); }

}  // namespace platform::web
