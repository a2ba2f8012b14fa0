// Device-level screen settings.
#pragma once

namespace engine {

struct Screen {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    // Size of the design canvas in pixels; the backend fits it into the window.
    int width = 720;
    int height = 1280;
    int sleepTimeout = SystemSetting;
    int targetFrameRate = -1;  // -1: the platform's default
};

}  // namespace engine
