/*
 * Joins the engine's runtime to the page. The constructor hands the page pointers to the app and
 * its input; from then on the page's events come in through the extern "C" functions, which cast
 * those pointers back. Input events only fill the queue, from which the next Frame call takes the
 * runtime's input before the draw list is painted. Going away and the input-field question reach
 * the runtime at once.
 */
#include "platform/web/WebApp.h"

#include <emscripten/emscripten.h>

#include "engine/ui/PointerQueries.h"
#include "platform/web/JsBridge.h"

namespace platform::web {

WebApp::WebApp(const std::filesystem::path& contentRoot, engine::IPrefs& prefs) {
    engine::PlatformServices platform{prefs, services_, services_, audio_, services_, services_};
    runtime_ = std::make_unique<engine::Runtime>(platform, contentRoot);
    // The runtime must exist before the page gets this pointer, since bt_web_away and
    // bt_web_over_input_field go straight to it.
    bt_js_init(this, &input_);
    runtime_->SetAway(bt_js_away_init(this) != 0);
}

WebApp::~WebApp() { runtime_.reset(); }

void WebApp::Frame(float seconds) {
    double start = emscripten_get_now();
    runtime_->Frame(seconds, input_.NextFrame());
    painter_.Paint(runtime_->drawList());
    UpdateWakeLock();
    bt_js_frame_done(emscripten_get_now() - start);
}

void WebApp::SetAway(bool away) {
    runtime_->SetAway(away);
    UpdateWakeLock();
}

void WebApp::UpdateWakeLock() {
    // Runs after each frame and each SetAway, but passes on only a change. keptAwake_ starts
    // false, so the first call that finds the game not paused for being away asks for the lock.
    bool awake = !runtime_->IsPausedFor(engine::PauseReason::Away);
    if (awake == keptAwake_) return;
    keptAwake_ = awake;
    bt_js_keep_awake(awake ? 1 : 0);
}

bool WebApp::OverInputField(engine::Vec2 canvasPoint) { return engine::FieldUnder(*runtime_, canvasPoint) != nullptr; }

}  // namespace platform::web

// Entry points for the browser half; `app` and `input` are what bt_js_init handed over.
extern "C" {

EMSCRIPTEN_KEEPALIVE int bt_web_over_input_field(void* app, float x, float y) {
    return static_cast<platform::web::WebApp*>(app)->OverInputField({x, y}) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void bt_web_away(void* app, int away) {
    static_cast<platform::web::WebApp*>(app)->SetAway(away != 0);
}

// The kind follows PointerKind's order: 0 down, 1 move, 2 up. Another number matches no case in
// WebInput::Pointer and queues nothing.
EMSCRIPTEN_KEEPALIVE void bt_web_pointer(void* input, int kind, int pointerId, float x, float y) {
    static_cast<platform::web::WebInput*>(input)->Pointer(static_cast<platform::web::WebInput::PointerKind>(kind), pointerId,
                                                          {x, y});
}

EMSCRIPTEN_KEEPALIVE void bt_web_wheel(void* input, float x, float y, float notches) {
    static_cast<platform::web::WebInput*>(input)->Wheel({x, y}, notches);
}

EMSCRIPTEN_KEEPALIVE int bt_web_key(void* input, const char* code, int down) {
    return static_cast<platform::web::WebInput*>(input)->Key(code, down != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void bt_web_text(void* input, const char* text) {
    static_cast<platform::web::WebInput*>(input)->Text(text);
}

EMSCRIPTEN_KEEPALIVE void bt_web_composition(void* input, const char* text) {
    static_cast<platform::web::WebInput*>(input)->Composition(text);
}

EMSCRIPTEN_KEEPALIVE int bt_web_input_pending(void* input) {
    return static_cast<platform::web::WebInput*>(input)->Pending() ? 1 : 0;
}
}
