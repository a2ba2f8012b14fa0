// Keeps its object at a fixed height above a target, every frame (its own depth unchanged).
#pragma once

#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace game {

class Follow : public engine::Component {
public:
    float Space = 0;
    engine::Transform* Target = nullptr;

protected:
    void Update() override;
};

}  // namespace game
