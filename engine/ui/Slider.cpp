/*
 * Keeps a clamped value and passes its share of the range to the fill image.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float value) {
    // NaN would pass through the clamp, so it becomes minValue.
    value_ = std::isnan(value) ? minValue : std::clamp(value, minValue, maxValue);
    if (!fillImage) return;
    fillImage->type = Image::Type::FilledHorizontal;
    fillImage->fillAmount = normalizedValue();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue <= minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

}  // namespace engine
