// The desktop window (on screen or offscreen) as a script target, which also saves the frames
// the command line asked for as they pass.
#pragma once

#include <vector>

#include "app/Options.h"
#include "app/script/ScriptTarget.h"
#include "platform/sdl/SdlApp.h"

namespace app {

class SdlTarget final : public script::Target {
public:
    SdlTarget(platform::sdl::SdlApp& app, std::vector<ScreenshotAt> screenshots, engine::Log& log)
        : app_(app), screenshots_(std::move(screenshots)), log_(log) {}

    engine::Runtime& runtime() override { return app_.runtime(); }
    void Frame(float seconds) override;
    void PointerDown(engine::Vec2 point, engine::PointerId pointer) override { app_.input().PointerDown(point, pointer); }
    void PointerUp(engine::Vec2 point, engine::PointerId pointer) override { app_.input().PointerUp(point, pointer); }
    void KeyDown(engine::Key key) override { app_.input().KeyDown(key); }
    void KeyUp(engine::Key key) override { app_.input().KeyUp(key); }
    void Type(const std::string& text) override { app_.input().Text(text); }
    void Compose(const std::string& text) override { app_.input().Composition(text); }
    void SetAway(bool away) override { app_.PostFocusChange(!away); }
    bool drawsPictures() const override { return true; }
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override {
        return app_.SaveScreenshot(file, error);
    }
    bool quitRequested() const override { return app_.quitRequested(); }

    int64_t framesRun() const { return frames_; }
    bool screenshotsDone() const;
    // At the end of the run: says which requested frames were never reached; true when every
    // requested screenshot was saved.
    bool CheckScreenshots();

private:
    platform::sdl::SdlApp& app_;
    std::vector<ScreenshotAt> screenshots_;
    engine::Log& log_;
    int64_t frames_ = 0;
    bool screenshotFailed_ = false;
};

}  // namespace app
