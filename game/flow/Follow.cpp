/*
 * Places its object Space above Target each frame; without a target it stays put.
 */
#include "game/flow/Follow.h"

#include "engine/GameObject.h"

namespace game {

void Follow::Update() {
    if (!Target) return;
    const engine::Vec2 target = Target->position();
    transform().SetPosition({target.x, target.y + Space});
}

}  // namespace game
