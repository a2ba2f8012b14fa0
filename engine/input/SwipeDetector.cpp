/*
 * Keeps the x of the latest press and compares it with the x at release, ignoring vertical travel.
 */
#include "engine/input/SwipeDetector.h"

#include <cmath>

namespace engine {

std::optional<SwipeDirection> SwipeDetector::Update(const InputState& input, float thresholdCanvasUnits) {
    if (input.pointerDown) {
        startX_ = input.pointerPosition.x;
        pressed_ = true;
    }
    if (!input.pointerUp || !pressed_) return std::nullopt;
    pressed_ = false;
    // Positive means leftward: a press at 500 released at 380 gives 120, a Left swipe for a
    // threshold of 100.
    const float travelled = startX_ - input.pointerPosition.x;
    if (std::fabs(travelled) <= thresholdCanvasUnits) return std::nullopt;
    return travelled > 0 ? SwipeDirection::Left : SwipeDirection::Right;
}

}  // namespace engine
