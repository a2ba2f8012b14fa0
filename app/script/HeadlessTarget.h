// The headless backend as a script target: fixed text metrics, recorded sounds, no pictures.
#pragma once

#include "app/script/ScriptTarget.h"
#include "platform/headless/HeadlessApp.h"

namespace script {

// Hands each call on to the headless app or its runtime. quitRequested keeps the base class's
// false, so a headless script is not ended by a closed window.
class HeadlessTarget final : public Target {
public:
    // Only a reference is kept, so the app must outlive this target.
    explicit HeadlessTarget(platform::headless::HeadlessApp& app) : app_(app) {}

    engine::Runtime& runtime() override { return app_.runtime(); }
    void Frame(float seconds) override { app_.Frame(seconds); }
    void PointerDown(engine::Vec2 point, engine::PointerId pointer) override { app_.PointerDown(point, pointer); }
    void PointerUp(engine::Vec2 point, engine::PointerId pointer) override { app_.PointerUp(point, pointer); }
    void KeyDown(engine::Key key) override { app_.KeyDown(key); }
    void KeyUp(engine::Key key) override { app_.KeyUp(key); }
    void Type(const std::string& text) override { app_.Type(text); }
    void Compose(const std::string& text) override { app_.Compose(text); }
    void SetAway(bool away) override { app_.runtime().SetAway(away); }
    // False makes ScriptRunner pass over screenshot steps with a note, so a script that takes
    // screenshots can still succeed here.
    bool drawsPictures() const override { return false; }
    // Reached only by a caller that did not ask drawsPictures first.
    bool SaveScreenshot(const std::filesystem::path&, std::string& error) override {
        error = "the headless backend draws no pictures";
        return false;
    }

private:
    platform::headless::HeadlessApp& app_;
};

}  // namespace script
