#include "platform/web/WebApp.h"

#include <emscripten/emscripten.h>

#include "platform/web/CanvasPainter.h"
#include "platform/web/JsBridge.h"

namespace platform::web {

WebApp::WebApp(const std::filesystem::path& contentRoot, engine::IPrefs& prefs) {
    engine::PlatformServices platform{prefs, services_, services_, audio_, services_, services_};
    runtime_ = std::make_unique<engine::Runtime>(platform, contentRoot);
    bt_js_init(&input_);
}

WebApp::~WebApp() { runtime_.reset(); }

void WebApp::Frame(float seconds) {
    double start = emscripten_get_now();
    runtime_->Frame(seconds, input_.NextFrame());
    PaintDrawList(runtime_->drawList());
    bt_js_frame_done(emscripten_get_now() - start);
}

}  // namespace platform::web

// Entry points for the browser half; `input` is the queue handed over by bt_js_init.
extern "C" {

EMSCRIPTEN_KEEPALIVE void bt_web_pointer(void* input, int kind, float x, float y, int touches) {
    static_cast<platform::web::InputQueue*>(input)->Pointer(static_cast<platform::web::InputQueue::PointerKind>(kind),
                                                            {x, y}, touches);
}

EMSCRIPTEN_KEEPALIVE int bt_web_key(void* input, const char* code, int down) {
    return static_cast<platform::web::InputQueue*>(input)->Key(code, down != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void bt_web_text(void* input, const char* text) {
    static_cast<platform::web::InputQueue*>(input)->Text(text);
}

EMSCRIPTEN_KEEPALIVE void bt_web_composition(void* input, const char* text) {
    static_cast<platform::web::InputQueue*>(input)->Composition(text);
}
}
