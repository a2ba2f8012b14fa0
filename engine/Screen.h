// Device-level screen settings.
#pragma once

#include "engine/CanvasSize.h"

namespace engine {

struct Screen {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    // Size of the design canvas in pixels; the backend fits it into the window.
    int width = kCanvasWidth;
    int height = kCanvasHeight;
    int sleepTimeout = SystemSetting;
    int targetFrameRate = -1;  // -1: the platform's default
};

}  // namespace engine
