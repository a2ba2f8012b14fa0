// The web backend: the page's canvas, the browser's fonts and pictures, WebAudio and the
// page's input behind one runtime, with all its state here. The page's main-loop callback runs
// one frame per call; the browser half (js/library_bunnytap.js) calls the input entry points.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Runtime.h"
#include "platform/web/BrowserServices.h"
#include "platform/web/CanvasPainter.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebAudio.h"

namespace platform::web {

class WebApp {
public:
    WebApp(const std::filesystem::path& contentRoot, engine::IPrefs& prefs);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    // The page's input since the last frame, the runtime's frame, and drawing.
    void Frame(float seconds);
    // Whether a press at the canvas point would focus an input field. The page asks while the
    // tap is still being handled, because phones open their keyboard only then.
    bool OverInputField(engine::Vec2 canvasPoint);
    // The page went out of sight or lost the focus (true), or came back.
    void SetAway(bool away);

private:
    // The screen stays awake unless the game is paused for being away.
    void UpdateWakeLock();

    WebInput input_;
    BrowserServices services_;
    WebAudio audio_;
    CanvasPainter painter_;
    std::unique_ptr<engine::Runtime> runtime_;
    bool keptAwake_ = false;
};

}  // namespace platform::web
