// Frame time and game time.
#pragma once

#include <cstdint>

namespace engine {

// The frame of every run that must come out the same each time: tests, scripts, offscreen runs.
inline constexpr float kFixedFrameTime = 1.0f / 60.0f;

class Time {
public:
    // Scaled seconds of the current frame.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds since the runtime started.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    int64_t frameCount() const { return frameCount_; }

    float timeScale = 1.0f;

    void Advance(float frameSeconds) {
        unscaledDeltaTime_ = frameSeconds;
        deltaTime_ = frameSeconds * timeScale;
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
