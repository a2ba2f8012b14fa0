// The on-screen debug console: collects every log line (from any thread) and, toggled by a quick
// double tap or a two-finger touch, covers the screen with the "My Log" window: a frame-rate
// readout coloured by speed, the lines in a scroll area and a "Clear Console" button.
#pragma once

#include <mutex>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

// The console is for developers: it is built only when "Debug.Console" is true in the settings
// (or the command line says --console). The shipped pack leaves it off.
inline constexpr const char* kDebugSection = "Debug";
inline constexpr const char* kConsoleKey = "Console";

class Log_Quorl : public engine::Component {
public:
    static constexpr const char* kTitle = "My Log";
    static constexpr const char* kClearLabel = "Clear Console";

    bool isShowingLogConsole = false;
    float updateInterval = 0.5f;

    // What the window shows; for inspection.
    std::string logText();
    const std::string& readout() const { return format; }
    float framesPerSecond() const { return fps; }
    // The readout's colour for a frame rate: red below 10, yellow below 30, green from 30.
    static engine::Color ReadoutColor(float framesPerSecond);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    void HandleLog(const std::string& message);
    void DoMyWindow(int windowID);
    void MeasureFrameRate();

    engine::Vec2 scrollPosition;
    float doubleClickDelay = 0.15f;
    float previousClickTime = 0;
    std::mutex logLock;
    std::string logBuilder;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    std::string format;
    float fps = 0;
    int handlerId = 0;
};

}  // namespace game
