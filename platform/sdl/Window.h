// Where frames go: a resizable desktop window with its renderer, or, offscreen, a software
// renderer drawing into a memory surface of the same pixels (for machines without a display).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include <optional>

#include "engine/Log.h"
#include "engine/Math.h"
#include "platform/sdl/WindowPlacement.h"

namespace platform::sdl {

struct WindowOptions {
    bool offscreen = false;
    bool fullscreen = false;
    int width = 0;   // 0: the remembered size, else the canvas fitted to the display (offscreen: the canvas size)
    int height = 0;
    std::optional<WindowPlacement> remembered = std::nullopt;  // where the window stood last time
    std::string title = "bunnytap";
};

class Window {
public:
    // Nullptr, with the reason logged, when SDL cannot give a window or renderer.
    static std::unique_ptr<Window> Open(const WindowOptions& options, engine::Vec2 canvasSize, engine::Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }  // nullptr offscreen
    bool offscreen() const { return surface_ != nullptr; }
    // The memory the offscreen renderer draws into; nullptr for a window.
    SDL_Surface* surface() const { return surface_; }

    // In pixels; a window's size in window units (mouse, IME) differs on high-density displays.
    engine::Vec2 OutputSize() const;

    void ToggleFullscreen();
    void Present();

    // Where the window stands now (nothing offscreen), to open there next time.
    std::optional<WindowPlacement> placement() const;
    // The window moved or changed size: a plain window's place is noted (not in full screen,
    // minimised or maximised, so the place to come back to is kept).
    void NotePlace();

private:
    Window() = default;
    void OpenWindow(const WindowOptions& options, engine::Vec2 canvasSize, engine::Log& log);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    WindowPlacement windowed_;  // the last place as a plain window
};

}  // namespace platform::sdl
