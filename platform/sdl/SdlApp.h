// The desktop backend: the window (or offscreen target), drawing, text, sound, input and the
// browser behind one runtime, with all its state here. One call runs one frame, so the desktop
// loop, a scripted run and a benchmark drive it the same way.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Runtime.h"
#include "platform/sdl/Browser.h"
#include "platform/sdl/CanvasMapping.h"
#include "platform/sdl/DrawListPainter.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/Mixer.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextInputSwitch.h"
#include "platform/sdl/TextureStore.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {

struct SdlAppOptions {
    WindowOptions window;
    std::optional<FontFace> font;           // unset: found through fontconfig
    std::filesystem::path screenshotFolder;  // where F12 saves the frame
};

class SdlApp {
public:
    // Nullptr, with the reason logged, when SDL or the window cannot start. A missing font or
    // sound device is logged and the game runs without it.
    static std::unique_ptr<SdlApp> Open(const SdlAppOptions& options, const std::filesystem::path& contentRoot,
                                        engine::IPrefs& prefs, engine::Log& log);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    // Window events and input, the runtime's frame, drawing and present.
    void Frame(float seconds);
    bool quitRequested() const { return quitRequested_; }
    int targetFrameRate() const { return runtime_->screen().targetFrameRate; }

    // Input for the next frame, in canvas units (scripted runs).
    engine::InputQueue& input() { return input_; }
    // Queues the window event of losing or gaining the focus (scripted runs).
    void PostFocusChange(bool focused);
    // The last frame as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
    // Paints a draw list other than the frame's (a frame without some of its commands, for
    // checks that compare the two) and reads the output back.
    bool PaintAndRead(const engine::DrawList& list, Pixels& out);

    Window& window() { return *window_; }
    TextCache& text() { return *text_; }
    TextureStore& textures() { return *textures_; }
    const TextInputSwitch& textInput() const { return *textInput_; }

private:
    struct Libraries {
        ~Libraries();
        bool started = false;
    };

    SdlApp(const SdlAppOptions& options, engine::Log& log) : options_(options), log_(log) {}
    void ChooseFont();
    void PollEvents();
    void HandleEvent(const SDL_Event& event);
    // Focus lost, minimised or hidden: the runtime is told the window is away, and the
    // screensaver may run while the game is paused for it.
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdateScreenSaver();
    void UpdateMapping();
    void Paint(const engine::DrawList& list);
    void SaveScreenshotOfKey();

    SdlAppOptions options_;
    engine::Log& log_;
    Libraries libraries_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<TextureStore> textures_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Browser> browser_;
    CanvasMapping mapping_;
    std::unique_ptr<TextInputSwitch> textInput_;
    engine::InputQueue input_;
    InputTranslator translator_{input_};
    std::unique_ptr<DrawListPainter> painter_;
    std::unique_ptr<engine::Runtime> runtime_;
    bool quitRequested_ = false;
    // The first full frame: the persistent root loads first, then the first scene is built.
    static constexpr int kFramesBeforeBackgroundWork = 4;
    int framesPresented_ = 0;
    bool focusLost_ = false;
    bool minimised_ = false;
    bool screenSaverHeldOff_ = true;  // SDL holds it off from the start
};

}  // namespace platform::sdl
