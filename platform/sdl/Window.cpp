#include "platform/sdl/Window.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

constexpr float kDisplayShare = 0.9f;  // of the usable display height, for the default window

// The canvas scaled to fit most of the display the window opens on.
SDL_Point DefaultWindowSize(engine::Vec2 canvas) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {static_cast<int>(canvas.x), static_cast<int>(canvas.y)};
    float scale = std::min(static_cast<float>(usable.w) / canvas.x, static_cast<float>(usable.h) / canvas.y) * kDisplayShare;
    scale = std::min(scale, 1.0f);
    return {static_cast<int>(std::lround(canvas.x * scale)), static_cast<int>(std::lround(canvas.y * scale))};
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, engine::Vec2 canvasSize, engine::Log& log) {
    std::unique_ptr<Window> window(new Window);
    SDL_Point size = options.width > 0 && options.height > 0 ? SDL_Point{options.width, options.height}
                     : options.offscreen ? SDL_Point{static_cast<int>(canvasSize.x), static_cast<int>(canvasSize.y)}
                                         : DefaultWindowSize(canvasSize);
    if (options.offscreen) {
        window->surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        if (window->surface_) window->renderer_ = SDL_CreateSoftwareRenderer(window->surface_);
    } else {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           size.x, size.y, flags);
        if (window->window_) {
            window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED);
            if (!window->renderer_) window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
        }
    }
    if (!window->renderer_) {
        log.Error(std::string("Cannot open ") + (options.offscreen ? "the offscreen renderer" : "the game window") +
                  ": " + SDL_GetError());
        return nullptr;
    }
    return window;
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

engine::Vec2 Window::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::ToggleFullscreen() {
    if (!window_) return;
    bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace platform::sdl
