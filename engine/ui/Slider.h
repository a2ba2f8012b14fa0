// A horizontal bar whose value, kept within minValue..maxValue, sets how much of its fill image
// shows from the left.
#pragma once

#include "engine/Component.h"

namespace engine {

class Image;

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    // Shown from the left over its rectangle, in proportion to the value.
    Image* fillImage = nullptr;

    float value() const { return value_; }
    // Clamps to the range and redraws the fill.
    void SetValue(float value);
    // The value's place in the range, 0..1.
    float normalizedValue() const;

private:
    float value_ = 0;
};

}  // namespace engine
