// The ending's black overlay: fully black for DealyTime seconds, then clears at speed per second
// and deactivates its object.
#pragma once

#include "engine/Component.h"

namespace engine {
class Image;
}

namespace game {

class EndFade : public engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    float DealyTime = 1.0f;
    float DealyTimer = 0;
    float Timer = 0;
    float speed = 1.25f;
    engine::Image* Img = nullptr;
};

}  // namespace game
