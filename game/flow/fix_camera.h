// Widens the camera's view on screens narrower than the designed aspect, so that the designed
// width stays visible; a screen at least as wide keeps baseOrthographicSize.
#pragma once

#include "engine/Component.h"

namespace engine {
class Camera;
}

namespace game {

class fix_camera : public engine::Component {
public:
    float baseWidth = 1024;
    float baseHeight = 768;
    float baseOrthographicSize = 5;
    engine::Camera* camera = nullptr;

protected:
    void Awake() override;
};

}  // namespace game
