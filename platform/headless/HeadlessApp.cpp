/*
 * Steps a runtime by hand. The plain input calls only queue events; Frame hands them to the
 * runtime with the frame time, so nothing reacts until a frame runs. Tap, PressKey and PressButton
 * run their own frames. Log lines and scene names pile up over the app's life.
 */
#include "platform/headless/HeadlessApp.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace platform::headless {

HeadlessApp::HeadlessApp(const std::filesystem::path& contentRoot, engine::IPrefs& prefs) {
    engine::PlatformServices services{prefs, platform_, platform_, platform_, platform_, platform_};
    runtime_ = std::make_unique<engine::Runtime>(services, contentRoot);
    // Attached once the runtime exists, so lines logged while it is being constructed are not
    // recorded.
    runtime_->log().AddHandler([this](engine::LogLevel level, const std::string& text, const engine::LogItemRef& item) {
        logLines_.push_back({level, text, std::string(item.id), item.arguments});
    });
    runtime_->AddSceneLoadedListener([this](const std::string& name) { sceneLoads_.push_back(name); });
}

// The log and scene lists are declared after the runtime and would be destroyed before it; ending
// the runtime first keeps them alive for whatever its listeners still write.
HeadlessApp::~HeadlessApp() { runtime_.reset(); }

void HeadlessApp::Frame(float seconds) {
    platform_.AdvanceAudio(seconds);
    runtime_->Frame(seconds, input_.NextFrame());
    if (afterFrame) afterFrame();
}

void HeadlessApp::RunFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) Frame(seconds);
}

void HeadlessApp::RunSeconds(float total, float seconds) {
    // Rounds to the nearest whole frame: 1 second at 0.3 gives 3.33 and runs 3. A total of 0 still
    // runs one.
    int frames = static_cast<int>(total / seconds + 0.5f);
    RunFrames(std::max(frames, 1), seconds);
}

bool HeadlessApp::RunUntilScene(const std::string& scene, int maxFrames, float seconds) {
    for (int i = 0; i < maxFrames; ++i) {
        // Looked at before each frame, so a scene already active costs none; the check after the
        // loop covers the last frame.
        if (runtime_->activeSceneName() == scene) return true;
        Frame(seconds);
    }
    return runtime_->activeSceneName() == scene;
}

void HeadlessApp::PointerDown(engine::Vec2 point, engine::PointerId pointer) { input_.PointerDown(point, pointer); }
void HeadlessApp::PointerUp(engine::Vec2 point, engine::PointerId pointer) { input_.PointerUp(point, pointer); }
void HeadlessApp::PointerMove(engine::Vec2 point, engine::PointerId pointer) { input_.PointerMove(point, pointer); }

void HeadlessApp::Wheel(engine::Vec2 point, float notches) { input_.Wheel(point, notches); }

void HeadlessApp::Tap(engine::Vec2 point) {
    PointerDown(point);
    Frame();
    PointerUp(point);
    Frame();
}

bool HeadlessApp::PressButton(engine::GameObject& object) {
    auto* renderer = object.GetComponent<engine::Renderer>();
    if (!renderer || !object.activeInHierarchy()) return false;
    engine::Canvas::SyncAll(*runtime_);
    engine::ScrollIntoView(object);
    // The rectangle is read after the scroll, which may move the object; read earlier, the tap
    // could miss it. True means the tap was sent, not that a button answered.
    Tap(renderer->CanvasRect(engine::View::Of(*runtime_)).Center());
    return true;
}

void HeadlessApp::KeyDown(engine::Key key) { input_.KeyDown(key); }
void HeadlessApp::KeyUp(engine::Key key) { input_.KeyUp(key); }

void HeadlessApp::PressKey(engine::Key key) {
    KeyDown(key);
    Frame();
    KeyUp(key);
    Frame();
}

void HeadlessApp::Type(const std::string& text) { input_.Text(text); }
void HeadlessApp::Compose(const std::string& composition) { input_.Composition(composition); }

// The pointers lead into logLines_ and may dangle once another line is logged, so use them before
// running more frames.
std::vector<const LogLine*> HeadlessApp::LogItemLines(const engine::LogItem& item) const {
    std::vector<const LogLine*> lines;
    for (const LogLine& line : logLines_)
        if (line.item == item.id) lines.push_back(&line);
    return lines;
}

bool HeadlessApp::HasLogItemWith(const engine::LogItem& item, bool matchArguments,
                                 const std::vector<std::string>& arguments) const {
    return std::any_of(logLines_.begin(), logLines_.end(), [&](const LogLine& line) {
        return line.item == item.id && (!matchArguments || line.arguments == arguments);
    });
}

}  // namespace platform::headless
