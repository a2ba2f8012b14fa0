/*
 * Plays parsed steps one after another against a Target. Run hands each step to RunStep, which
 * picks the action by kind and returns a problem text, empty when the step succeeded; the first
 * problem ends the run with the step's line. Input steps pass their input to the target and then
 * run a frame, because a target delivers input with its next frame. The point of a held press is
 * kept in held_ between steps, and Tap, Hold and Release check it before acting.
 */
#include "app/script/ScriptRunner.h"

#include <fstream>

#include "app/script/Dumps.h"
#include "app/script/ExitStatus.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerQueries.h"
#include "engine/ui/ScrollView.h"

namespace script {

RunOutcome ScriptRunner::Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (std::string problem = RunStep(step); !problem.empty()) return {app::kExitFailure, step.line, problem};
        // Checked after the step, because the frame loops below stop early on a quit and return no
        // problem of their own. A window closed during the last step therefore still fails the
        // run.
        if (target_.quitRequested()) return {app::kExitFailure, step.line, "the window was closed"};
    }
    return {};
}

std::string ScriptRunner::RunStep(const Step& step) {
    switch (step.kind) {
        case Step::Kind::Frames:
            for (int i = 0; i < step.frames && !target_.quitRequested(); ++i) target_.Frame(step.frameTime);
            return {};
        case Step::Kind::TapPoint: return Tap(step.point);
        case Step::Kind::Down: return Hold(step.point);
        case Step::Kind::Up: return Release();
        case Step::Kind::Fingers: return Fingers(step.frames, step.point);
        case Step::Kind::PressObject: return PressObject(step.text);
        case Step::Kind::Type:
            // Tested when the step runs, since earlier steps decide which field has focus. A
            // script that did not focus one stops here with its line number.
            if (!engine::FocusedField(target_.runtime())) return "no input field has focus to type \"" + step.text + "\" into";
            target_.Type(step.text);
            target_.Frame(engine::kFixedFrameTime);
            return {};
        case Step::Kind::Compose:
            if (!engine::FocusedField(target_.runtime())) return "no input field has focus to compose \"" + step.text + "\" in";
            target_.Compose(step.text);
            target_.Frame(engine::kFixedFrameTime);
            return {};
        case Step::Kind::Key:
            // Down and up get a frame each; given together, both would arrive in the same frame.
            target_.KeyDown(step.key);
            target_.Frame(engine::kFixedFrameTime);
            target_.KeyUp(step.key);
            target_.Frame(engine::kFixedFrameTime);
            return {};
        case Step::Kind::Away:
        case Step::Kind::Back:
            target_.SetAway(step.kind == Step::Kind::Away);
            target_.Frame(engine::kFixedFrameTime);
            return {};
        case Step::Kind::WaitScene: return WaitScene(step);
        case Step::Kind::DumpStore: return DumpStore(step);
        case Step::Kind::DumpUi: return Write(UiJson(target_.runtime()), step.text);
        case Step::Kind::Screenshot: {
            // A note instead of a failure lets one script run on targets with and without
            // pictures.
            if (!target_.drawsPictures()) {
                notes_ << "line " << step.line << ": screenshot " << step.text << " skipped: this run draws no pictures\n";
                return {};
            }
            std::string error;
            return target_.SaveScreenshot(step.text, error) ? std::string() : error;
        }
    }
    return {};
}

namespace {

// The fingers of `fingers` are pointers of their own, apart from the one that taps and holds.
constexpr engine::PointerId kFirstFinger = 100;
// In canvas units, between neighbouring fingers.
constexpr float kFingerSpacing = 60;

}  // namespace

std::string ScriptRunner::Tap(engine::Vec2 point) {
    // Tap uses the same pointer as Hold, so its release would end the held press at another point.
    if (held_) return "a press made with down is still held; release it with up first";
    target_.PointerDown(point, engine::kMousePointer);
    target_.Frame(engine::kFixedFrameTime);
    target_.PointerUp(point, engine::kMousePointer);
    target_.Frame(engine::kFixedFrameTime);
    return {};
}

std::string ScriptRunner::Hold(engine::Vec2 point) {
    if (held_) return "a press is already held; release it with up first";
    held_ = point;
    target_.PointerDown(point, engine::kMousePointer);
    target_.Frame(engine::kFixedFrameTime);
    return {};
}

std::string ScriptRunner::Release() {
    if (!held_) return "nothing is held: up releases the press that down made";
    target_.PointerUp(*held_, engine::kMousePointer);
    // Cleared so that a later down or tap is accepted again.
    held_.reset();
    target_.Frame(engine::kFixedFrameTime);
    return {};
}

std::string ScriptRunner::Fingers(int count, engine::Vec2 around) {
    // Spreads the fingers evenly in a row centred on the point: around x = 300, three land at 240,
    // 300 and 360, and two at 270 and 330.
    auto at = [&](int finger) {
        return engine::Vec2{around.x + (static_cast<float>(finger) - static_cast<float>(count - 1) / 2) * kFingerSpacing, around.y};
    };
    // All go down before the frame runs, so the game sees them at once. Their own pointer ids let
    // this work while a down is still held.
    for (int finger = 0; finger < count; ++finger) target_.PointerDown(at(finger), kFirstFinger + finger);
    target_.Frame(engine::kFixedFrameTime);
    for (int finger = 0; finger < count; ++finger) target_.PointerUp(at(finger), kFirstFinger + finger);
    target_.Frame(engine::kFixedFrameTime);
    return {};
}

std::string ScriptRunner::PressObject(const std::string& name) {
    engine::Runtime& runtime = target_.runtime();
    engine::GameObject* object = runtime.Find(name);
    if (!object) return "no active object named \"" + name + "\" in scene \"" + runtime.activeSceneName() + "\"";
    auto* renderer = object->GetComponent<engine::Renderer>();
    if (!renderer) return "object \"" + name + "\" draws nothing that could be pressed";
    // Canvases are synced before scrolling, and the rectangle is read last because scrolling can
    // move the object.
    engine::Canvas::SyncAll(runtime);
    engine::ScrollIntoView(*object);
    return Tap(renderer->CanvasRect(engine::View::Of(runtime)).Center());
}

// The scene is checked before each frame, so one that is already active costs no frame.
std::string ScriptRunner::WaitScene(const Step& step) {
    for (int i = 0; i < step.frames; ++i) {
        if (target_.runtime().activeSceneName() == step.text) return {};
        // Returns no problem because Run reports the closed window itself.
        if (target_.quitRequested()) return {};
        target_.Frame(engine::kFixedFrameTime);
    }
    // The last permitted frame may have started the scene, so it is checked once more. With a
    // limit of 1 that means check, frame, check.
    if (target_.runtime().activeSceneName() == step.text) return {};
    return "scene \"" + step.text + "\" did not start within " + std::to_string(step.frames) + " frames (the scene is \"" +
           target_.runtime().activeSceneName() + "\")";
}

std::string ScriptRunner::DumpStore(const Step& step) {
    std::vector<std::string> invalid;
    // Calls the reader at each dump, so every dump-store step asks for the entries anew.
    nlohmann::json store = StoreJson(store_(), &invalid);
    for (const auto& key : invalid)
        notes_ << "line " << step.line << ": dump-store: \"" << key
               << "\" is not valid UTF-8; its invalid bytes are shown as U+FFFD\n";
    return Write(store, step.text);
}

std::string ScriptRunner::Write(const nlohmann::json& json, const std::string& file) {
    // Replacing rather than throwing: a dump never stops the run, whatever a text holds.
    std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (file.empty()) {
        out_ << text << std::flush;
        return {};
    }
    // Opening replaces what the file held, so of two dumps to the same file only the second
    // remains. Binary mode keeps the line end a plain '\n'.
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << text)) return "cannot write \"" + file + "\"";
    return {};
}

}  // namespace script
