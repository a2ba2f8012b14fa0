/*
 * The drawn colour is worked out on each call, so nothing is cached.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::EffectiveColor() const { return color * tint; }

}  // namespace engine
