// The camera flash: a white image that jumps to full opacity and fades out; the component is
// enabled only while it fades.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

namespace game {

class FlashAnim : public engine::Component {
public:
    engine::Image* Img = nullptr;
    // Fade progress: 0 = full flash, 1 or more = faded out.
    float timer = 0;
    // Progress per second: the fade lasts 1 / speed seconds.
    float speed = 2;

    void SetFlish();

protected:
    void Update() override;

private:
    engine::Color StartColor{1, 1, 1, 1};
    engine::Color EndColor{1, 1, 1, 0};
};

}  // namespace game
