// The splash: fades in from black, holds, fades out to black and loads the title scene.
#pragma once

#include "engine/Component.h"

namespace engine {
class Image;
}

namespace game {

class LogoControl : public engine::Component {
public:

    engine::Image* MaskImage = nullptr;

    void ChangeToMain();

protected:
    void Start() override;
    void Update() override;

private:
    float MaskTimer = 0;
    float Timer = 0;
    float IdleTime = 3.5f;
    bool IsFadeOut = false;
};

}  // namespace game
