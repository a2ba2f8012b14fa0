// An intro image fading between two colours over 1 / speed seconds; enabled only while fading.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

namespace game {

class logo_fade : public engine::Component {
public:
    engine::Image* img = nullptr;
    engine::Color startcolor = engine::Color::White();
    engine::Color endcolor = engine::Color::White();

    void fadeIn();
    void fadeOut();

protected:
    void Update() override;

private:
    void Begin(engine::Color from, engine::Color to);

    float timer = 0;
    float speed = 1;
};

}  // namespace game
