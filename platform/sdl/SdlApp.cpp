#include "platform/sdl/SdlApp.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstring>

#include "platform/sdl/PixelBlocks.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SoftwareBlend.h"

namespace platform::sdl {

namespace {

void SetHints(bool offscreen) {
    // Touches and clicks each arrive once, as what they are.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
}

// Without a display SDL falls back to a video driver that shows nothing; a window there would
// run unseen until killed.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// Pictures come and go as megabyte pixel buffers. By default glibc raises its mapping threshold
// each time such a buffer is freed, so later ones are carved from the heap and their pages stay
// resident after they are freed; worker threads decoding them would each add a heap of their own.
// A fixed threshold gives every buffer of a picture back to the system when it is freed (but for
// the few that pixel_blocks keeps for reuse), and one heap serves every thread.
void KeepPixelBuffersOffTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

SdlApp::Libraries::~Libraries() {
    if (!started) return;
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

std::unique_ptr<SdlApp> SdlApp::Open(const SdlAppOptions& options, const std::filesystem::path& contentRoot,
                                     engine::IPrefs& prefs, engine::Log& log) {
    KeepPixelBuffersOffTheHeap();
    pixel_blocks::Install();
    std::unique_ptr<SdlApp> app(new SdlApp(options, log));
    SetHints(options.window.offscreen);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log.Error(std::string("Cannot start SDL: ") + SDL_GetError());
        return nullptr;
    }
    app->libraries_.started = true;
    if (!options.window.offscreen && !HasDisplay()) {
        log.Error("No display to open the game window on; run it from a desktop session, or use --offscreen or --headless");
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (TTF_Init() != 0) log.Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());

    engine::Screen canvas;
    app->window_ = Window::Open(options.window, {static_cast<float>(canvas.width), static_cast<float>(canvas.height)}, log);
    if (!app->window_) return nullptr;
    SDL_Renderer* renderer = app->window_->renderer();
    app->textures_ = std::make_unique<TextureStore>(renderer, log);
    SDL_Surface* target = app->window_->surface();
    app->text_ = std::make_unique<TextCache>(renderer, target && CanBlendInto(*target));
    app->ChooseFont();
    app->mixer_ = Mixer::Open(log);
    if (!app->mixer_) return nullptr;
    app->browser_ = std::make_unique<Browser>(log);
    app->textInput_ = std::make_unique<TextInputSwitch>(app->mapping_, app->input_);
    app->painter_ = std::make_unique<DrawListPainter>(renderer, app->window_->surface(), *app->textures_, *app->text_);
    engine::PlatformServices services{prefs, *app->text_, *app->textures_, *app->mixer_, *app->browser_, *app->textInput_};
    app->runtime_ = std::make_unique<engine::Runtime>(services, contentRoot);
    app->UpdateMapping();
    return app;
}

SdlApp::~SdlApp() {
    // Quitting waits for no picture decoded ahead: none of them will be shown.
    if (textures_) textures_->StopDecodingAhead();
    runtime_.reset();
}

void SdlApp::ChooseFont() {
    std::string error;
    auto use = [&](const FontFace& face) {
        if (!text_->SetFace(face, error)) return false;
        log_.Debug("Text font: \"" + face.file + "\" face " + std::to_string(face.index));
        return true;
    };
    if (options_.font) {
        if (use(*options_.font)) return;
        log_.Error("The font setting does not work (" + error + "); looking for a font through fontconfig");
    }
    std::string searched;
    auto found = FindTraditionalChineseFont(searched);
    if (!found) {
        log_.Error("No Traditional Chinese font found (searched " + searched +
                   "); text is not drawn. Install fonts-noto-cjk or pass --font FILE[:INDEX]");
        return;
    }
    if (!use(*found)) log_.Error("No usable Traditional Chinese font: " + error + "; text is not drawn");
}

void SdlApp::UpdateMapping() {
    const engine::Screen& screen = runtime_->screen();
    engine::Vec2 output = window_->OutputSize();
    mapping_.fit = Fit::Of({static_cast<float>(screen.width), static_cast<float>(screen.height)}, output);
    if (window_->surface()) textures_->KeepScaledCopies(mapping_.fit.scale);
    if (SDL_Window* window = window_->window()) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        mapping_.windowSize = {static_cast<float>(w), static_cast<float>(h)};
    } else {
        mapping_.windowSize = output;
    }
    if (mapping_.windowSize.x > 0 && mapping_.windowSize.y > 0)
        mapping_.pixelsPerWindowUnit = {output.x / mapping_.windowSize.x, output.y / mapping_.windowSize.y};
}

void SdlApp::PollEvents() {
    UpdateMapping();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void SdlApp::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        if (event.key.keysym.sym == SDLK_F11) window_->ToggleFullscreen();
        if (event.key.keysym.sym == SDLK_F12) SaveScreenshotOfKey();
    }
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
    translator_.Handle(event, mapping_);
}

void SdlApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateMapping();
            window_->NotePlace();
            return;
        case SDL_WINDOWEVENT_MOVED: window_->NotePlace(); return;
        case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        default: return;
    }
    runtime_->SetAway(focusLost_ || minimised_);
    UpdateScreenSaver();
}

void SdlApp::PostFocusChange(bool focused) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    if (SDL_Window* window = window_->window()) event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

void SdlApp::UpdateScreenSaver() {
    bool holdOff = !runtime_->IsPausedFor(engine::PauseReason::Away);
    if (holdOff == screenSaverHeldOff_) return;
    screenSaverHeldOff_ = holdOff;
    if (holdOff)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlApp::Paint(const engine::DrawList& list) {
    UpdateMapping();
    const engine::Screen& screen = runtime_->screen();
    painter_->Paint(list, {static_cast<float>(screen.width), static_cast<float>(screen.height)},
                    mapping_.fit);
}

void SdlApp::Frame(float seconds) {
    PollEvents();
    runtime_->Frame(seconds, input_.NextFrame());
    UpdateScreenSaver();  // the player may have changed whether being away pauses
    Paint(runtime_->drawList());
    text_->EndFrame();
    textures_->EndFrame();
    window_->Present();
    // Work for later waits until the first scene has shown its first frame.
    if (++framesPresented_ == kFramesBeforeBackgroundWork) {
        mixer_->DecodeInBackground();
        textures_->StartDecodingAhead();
    }
}

bool SdlApp::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    // The back buffer is undefined after a present, so the last frame is painted again first.
    Paint(runtime_->drawList());
    return platform::sdl::SaveScreenshot(window_->renderer(), file, error);
}

bool SdlApp::PaintAndRead(const engine::DrawList& list, Pixels& out) {
    Paint(list);
    return ReadPixels(window_->renderer(), out);
}

void SdlApp::SaveScreenshotOfKey() {
    char name[48];
    std::snprintf(name, sizeof name, "screenshot-%06lld.png", static_cast<long long>(runtime_->time().frameCount()));
    std::filesystem::path file = options_.screenshotFolder / name;
    std::string error;
    if (SaveScreenshot(file, error))
        log_.Debug("Saved " + file.string());
    else
        log_.Error(error);
}

}  // namespace platform::sdl
