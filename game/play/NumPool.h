// Hands out floating gain numbers, reusing idle ones (their component disabled) and copying the
// template only while every number is in flight. At most kMostInFlight numbers exist: past that,
// the one furthest along (nearly faded) starts again, so many fingers tapping at once cost no more
// to update and draw than one fast finger.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace game {

class Num;

class NumPool : public engine::Component {
public:
    // Height above the given position at which a number starts, in world units.
    static constexpr float kStartHeight = 1.5f;
    // A second of taps at 30 a second.
    static constexpr size_t kMostInFlight = 30;

    // Makes one floating number (an object carrying a Num with its text).
    engine::Template NumObj;
    // Every number handed out, in creation order.
    std::vector<Num*> Num_Pool;

    // Shows "+_Value" rising from kStartHeight above the world position _pos.
    void GetNum(int _value, engine::Vec2 _pos);
};

}  // namespace game
