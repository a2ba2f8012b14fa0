// Drives a runtime without a window: frames with given frame times, injected pointer presses,
// keys and text, and what happened (log lines, scene loads, draws, sounds). Tests and the
// scripted runner use it; nothing here sleeps or reads the clock.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/input/InputQueue.h"
#include "platform/headless/HeadlessPlatform.h"

namespace platform::headless {

struct LogLine {
    engine::LogLevel level;
    std::string text;
    std::string item;                    // the log item's id; empty for a plain line
    std::vector<std::string> arguments;  // the item's arguments, as text
};

class HeadlessApp {
public:
    static constexpr float kFrameTime = engine::kFixedFrameTime;

    HeadlessApp(const std::filesystem::path& contentRoot, engine::IPrefs& prefs);
    ~HeadlessApp();

    engine::Runtime& runtime() { return *runtime_; }
    HeadlessPlatform& platform() { return platform_; }

    // Runs one frame with the input queued so far.
    void Frame(float seconds = kFrameTime);
    // Called after every frame, for replays that look at each one.
    std::function<void()> afterFrame;
    void RunFrames(int count, float seconds = kFrameTime);
    void RunSeconds(float total, float seconds = kFrameTime);
    // Runs frames until the named scene is active; false when maxFrames pass first.
    bool RunUntilScene(const std::string& scene, int maxFrames, float seconds = kFrameTime);

    // Input for the next frame, through the engine's input queue as a backend's events go.
    void PointerDown(engine::Vec2 canvasPoint, engine::PointerId pointer = engine::kMousePointer);
    void PointerUp(engine::Vec2 canvasPoint, engine::PointerId pointer = engine::kMousePointer);
    // Moves a held pointer (a drag).
    void PointerMove(engine::Vec2 canvasPoint, engine::PointerId pointer = engine::kMousePointer);
    // Turns the mouse wheel over the point (positive: away from the user).
    void Wheel(engine::Vec2 canvasPoint, float notches);
    // Press in one frame, release in the next (two frames run).
    void Tap(engine::Vec2 canvasPoint);
    // Taps the centre of the object's rectangle; false when it draws nothing that can be pressed.
    bool PressButton(engine::GameObject& object);
    void KeyDown(engine::Key key);
    void KeyUp(engine::Key key);
    // Press in one frame, release in the next (two frames run).
    void PressKey(engine::Key key);
    void Type(const std::string& text);
    void Compose(const std::string& composition);

    const std::vector<LogLine>& logLines() const { return logLines_; }
    // Whether the item was logged; with arguments, with exactly these (as text).
    template <class... Args>
    bool HasLogItem(const engine::LogItem& item, const Args&... arguments) const {
        return HasLogItemWith(item, sizeof...(Args) > 0, {engine::LogArgument(arguments)...});
    }
    // The lines of that item, in order, for a test that looks at some of their arguments.
    std::vector<const LogLine*> LogItemLines(const engine::LogItem& item) const;
    const std::vector<std::string>& sceneLoads() const { return sceneLoads_; }
    const engine::DrawList& drawList() const { return runtime_->drawList(); }

private:
    bool HasLogItemWith(const engine::LogItem& item, bool matchArguments,
                        const std::vector<std::string>& arguments) const;

    HeadlessPlatform platform_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::InputQueue input_;
    std::vector<LogLine> logLines_;
    std::vector<std::string> sceneLoads_;
};

}  // namespace platform::headless
