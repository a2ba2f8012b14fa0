// Frame time and game time.
#pragma once

#include <cstdint>

namespace engine {

// The frame of every run that must come out the same each time: tests, scripts, offscreen runs.
inline constexpr float kFixedFrameTime = 1.0f / 60.0f;

class Time {
public:
    // Scaled seconds of the current frame; 0 while the game is paused.
    float deltaTime() const { return deltaTime_; }
    // Seconds of the current frame as the clock ran, paused or not.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds since the runtime started, without the paused frames.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    int64_t frameCount() const { return frameCount_; }

    float timeScale = 1.0f;

    void Advance(float frameSeconds, bool paused) {
        unscaledDeltaTime_ = frameSeconds;
        deltaTime_ = paused ? 0.0f : frameSeconds * timeScale;
        time_ += deltaTime_;
        unscaledTime_ += frameSeconds;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    int64_t frameCount_ = 0;
};

}  // namespace engine
