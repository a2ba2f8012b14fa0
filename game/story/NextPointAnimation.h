// The "next" marker: bobs between its rest position and 0.05 world units below it, one step
// every 1 / speed seconds, while the story player shows it.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class NextPointAnimation : public engine::Component {
public:
    // Rest position in world space, taken once when the marker first starts.
    engine::Vec2 originPos;
    float speed = 2;  // steps per second

protected:
    void Start() override;
    void Update() override;

private:
    float timer = 0;
};

}  // namespace game
