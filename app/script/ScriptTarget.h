// What a script drives: a runtime with frames and injected input. The headless backend and the
// desktop window (on screen or offscreen) each provide one, so a script runs the same on both.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Input.h"
#include "engine/Runtime.h"

namespace script {

class Target {
public:
    virtual ~Target() = default;

    virtual engine::Runtime& runtime() = 0;
    // Runs one frame with the input given since the previous one.
    virtual void Frame(float seconds) = 0;
    virtual void PointerDown(engine::Vec2 canvasPoint, engine::PointerId pointer) = 0;
    virtual void PointerUp(engine::Vec2 canvasPoint, engine::PointerId pointer) = 0;
    virtual void KeyDown(engine::Key key) = 0;
    virtual void KeyUp(engine::Key key) = 0;
    virtual void Type(const std::string& text) = 0;
    // The IME's text being composed, until changed; empty ends it.
    virtual void Compose(const std::string& text) = 0;

    // The window or tab loses (true) or regains (false) the player's focus, as the platform
    // would report it; the next frame sees it.
    virtual void SetAway(bool away) = 0;

    // Targets that draw no pictures skip screenshots.
    virtual bool drawsPictures() const = 0;
    // The last frame as a PNG; false with the reason when it cannot be written.
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
    // The player closed the window.
    virtual bool quitRequested() const { return false; }
};

}  // namespace script
