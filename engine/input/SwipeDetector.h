// A horizontal swipe of the primary pointer, in canvas units: the press and the release are more
// than a threshold apart along x.
#pragma once

#include <optional>

#include "engine/Input.h"

namespace engine {

enum class SwipeDirection { Left, Right };

class SwipeDetector {
public:
    // Feed every frame's input; gives the direction on the frame a swipe ends. A movement of
    // exactly the threshold is no swipe, nor is a release whose press was not fed.
    std::optional<SwipeDirection> Update(const InputState& input, float thresholdCanvasUnits);
    // Forgets a press under way (when the owner stops watching).
    void Reset() { pressed_ = false; }

private:
    bool pressed_ = false;
    float startX_ = 0;
};

}  // namespace engine
