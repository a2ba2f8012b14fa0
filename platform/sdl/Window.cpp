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

// Where SDL puts a centred window: the middle of the first display.
SDL_Point CentredPosition(SDL_Point size) {
    SDL_Rect bounds{0, 0, size.x, size.y};
    SDL_GetDisplayBounds(0, &bounds);
    return {bounds.x + (bounds.w - size.x) / 2, bounds.y + (bounds.h - size.y) / 2};
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, engine::Vec2 canvasSize, engine::Log& log) {
    std::unique_ptr<Window> window(new Window);
    if (options.offscreen) {
        SDL_Point size = options.width > 0 && options.height > 0
                             ? SDL_Point{options.width, options.height}
                             : SDL_Point{static_cast<int>(canvasSize.x), static_cast<int>(canvasSize.y)};
        window->surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        if (window->surface_) window->renderer_ = SDL_CreateSoftwareRenderer(window->surface_);
    } else {
        window->OpenWindow(options, canvasSize, log);
    }
    if (!window->renderer_) {
        log.Error(std::string("Cannot open ") + (options.offscreen ? "the offscreen renderer" : "the game window") +
                  ": " + SDL_GetError());
        return nullptr;
    }
    return window;
}

void Window::OpenWindow(const WindowOptions& options, engine::Vec2 canvasSize, engine::Log& log) {
    std::optional<SDL_Point> commandLineSize;
    if (options.width > 0 && options.height > 0) commandLineSize = SDL_Point{options.width, options.height};
    const WindowStart start =
        ChooseWindowStart(commandLineSize, options.fullscreen, options.remembered, ConnectedDisplays(), log);
    const SDL_Point size = start.size.value_or(DefaultWindowSize(canvasSize));
    const SDL_Point position = start.position.value_or(CentredPosition(size));
    // Opened in full screen, SDL still keeps this place to come back to.
    windowed_ = {position.x, position.y, size.x, size.y, false};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (start.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), start.position ? position.x : SDL_WINDOWPOS_CENTERED,
                               start.position ? position.y : SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window_) return;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
}

std::optional<WindowPlacement> Window::placement() const {
    if (!window_) return std::nullopt;
    WindowPlacement now = windowed_;
    now.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    return now;
}

void Window::NotePlace() {
    if (!window_) return;
    constexpr Uint32 kNotPlain = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_HIDDEN;
    if ((SDL_GetWindowFlags(window_) & kNotPlain) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    // A window manager puts a new window's frame where the window asks to be, so the frame's
    // corner is what comes back to the same place (else the window would creep down by its
    // title bar at every start).
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        windowed_.x -= left;
        windowed_.y -= top;
    }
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
    // Back to the window's own size, also where no window manager restores it (it would keep
    // the display's size).
    if (fullscreen) SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace platform::sdl
