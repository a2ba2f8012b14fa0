/*
 * Gathers log lines into one string and draws them with a frame-rate readout in a window that the
 * player toggles. Lines arrive through a handler registered only while the component is enabled,
 * and logLock guards the string between that handler and the drawing code. Update handles the
 * toggle and the measuring, OnGUI the drawing, and both measuring and drawing pause while the
 * window is hidden.
 */
#include "game/diagnostics/Log_Quorl.h"

#include <cstdio>

#include "engine/Runtime.h"

namespace game {

void Log_Quorl::OnEnable() {
    // The handler captures this, so OnDisable has to remove it before the component goes away.
    handlerId = runtime().log().AddHandler([this](engine::LogLevel, const std::string& line) { HandleLog(line); });
}

void Log_Quorl::OnDisable() {
    if (handlerId) runtime().log().RemoveHandler(handlerId);
    handlerId = 0;
}

void Log_Quorl::HandleLog(const std::string& message) {
    std::lock_guard lock(logLock);
    logBuilder += message;
    logBuilder += "  \n";
}

// Returns a copy, so the lock is not held while the text is being drawn.
std::string Log_Quorl::logText() {
    std::lock_guard lock(logLock);
    return logBuilder;
}

void Log_Quorl::Start() { scrollPosition = {0, 0}; }

void Log_Quorl::Update() {
    engine::Runtime& rt = runtime();
    const engine::InputState& input = rt.input();
    bool toggle = false;
    if (input.pointerDown) {
        const float now = static_cast<float>(rt.time().time());
        // Presses at 1.00 s and 1.10 s are 0.10 s apart, under the 0.15 s limit, so the second one
        // toggles. A press after a longer gap only becomes the new first tap.
        if (now - previousClickTime >= doubleClickDelay) previousClickTime = now;
        else toggle = true;
    }
    if (input.touchCount == 2) toggle = true;
    if (toggle) isShowingLogConsole = !isShowingLogConsole;
    if (isShowingLogConsole) MeasureFrameRate();
}

void Log_Quorl::MeasureFrameRate() {
    const engine::Time& time = runtime().time();
    // timeleft starts at 0, so the first measured frame already gives a readout.
    timeleft -= time.deltaTime();
    // A zero delta adds nothing, which avoids a division by zero, yet the frame is still counted.
    if (time.deltaTime() > 0) accum += time.timeScale / time.deltaTime();
    ++frames;
    if (timeleft > 0) return;
    // This is the mean of the per-frame rates, not frames over elapsed time: at time scale 1,
    // frames of 0.01 s and 0.04 s give (100 + 25) / 2 = 62.5.
    fps = accum / static_cast<float>(frames);
    char text[48];
    std::snprintf(text, sizeof text, "FPS: %.2f", static_cast<double>(fps));
    format = text;
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

engine::Color Log_Quorl::ReadoutColor(float framesPerSecond) {
    if (framesPerSecond < 10) return {1, 0, 0, 1};
    if (framesPerSecond < 30) return {1, 0.92156863f, 0.015686275f, 1};
    return {0, 1, 0, 1};
}

void Log_Quorl::OnGUI() {
    if (!isShowingLogConsole) return;
    engine::Gui& gui = runtime().gui();
    engine::GuiStyle& button = gui.skin.button;
    button.margin = {0, 0, 10, 0};
    button.stretchWidth = true;
    button.fixedHeight = 70;
    button.wordWrap = false;
    const engine::Vec2 screen = gui.screenSize();
    gui.skin.label.fontSize = screen.y > screen.x ? 20.0f : 25.0f;
    gui.Window(0, {0, 0, screen.x, screen.y}, [this](int id) { DoMyWindow(id); }, kTitle);
}

void Log_Quorl::DoMyWindow(int) {
    engine::Gui& gui = runtime().gui();
    // A copy, so the readout's size and colour do not change the shared label style.
    engine::GuiStyle readoutStyle = gui.skin.label;
    readoutStyle.fontSize = 20;
    readoutStyle.textColor = ReadoutColor(fps);
    gui.Label(format, readoutStyle);
    scrollPosition = gui.BeginScrollView(scrollPosition);
    gui.Label(logText());
    gui.EndScrollView();
    if (gui.Button(kClearLabel)) {
        std::lock_guard lock(logLock);
        logBuilder.clear();
    }
}

}  // namespace game
