#include "game/story/NextPointAnimation.h"

#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace game {

namespace {

constexpr engine::Vec2 kDrop{0, 0.05f};

float SquaredDistance(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

void NextPointAnimation::Start() { originPos = transform().position(); }

void NextPointAnimation::Update() {
    timer += runtime().time().deltaTime() * speed;
    if (timer < 1) return;
    const bool atRest = SquaredDistance(transform().position(), originPos) < 1e-10f;
    transform().SetPosition(atRest ? originPos - kDrop : originPos);
    timer = 0;
}

}  // namespace game
