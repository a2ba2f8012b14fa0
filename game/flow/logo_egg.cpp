/*
 * Moves the egg one leg at a time: StartLeg stores both ends and resets the timer, and Update
 * interpolates between them and decides what follows.
 */
#include "game/flow/logo_egg.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/Image.h"

namespace game {

void logo_egg::setEgg(int _index) {
    if (img && _index >= 0 && static_cast<size_t>(_index) < egg_img.size()) img->sprite = egg_img[static_cast<size_t>(_index)];
}

void logo_egg::StartLeg(float fromY, float toY) {
    const float x = transform().localPosition.x;
    startpos = {x, fromY};
    endpos = {x, toY};
    timer = 0;
}

void logo_egg::up() {
    isdown = false;
    StartLeg(0, kHopHeight);
    SetEnabled(true);
}

void logo_egg::down() {
    isdown = true;
    StartLeg(kHopHeight, 0);
}

void logo_egg::end_up() { StartCoroutine(Delayup()); }

engine::Task logo_egg::Delayup() {
    co_await engine::WaitForSeconds{0.75f};
    isdown = false;
    isend = true;
    StartLeg(0, kHopHeight);
    SetEnabled(true);
}

void logo_egg::Update() {
    timer += runtime().time().deltaTime() * speed;
    // The clamp makes a long frame end the leg exactly on endpos.
    transform().localPosition = engine::Lerp(startpos, endpos, std::min(timer, 1.0f));
    if (timer < 1) return;
    if (isdown) {
        isdown = false;
        SetEnabled(false);
        return;
    }
    // After the final jump no down leg starts; timer stays at 1 or more, so the next Update finds
    // isdown set and disables the component.
    isdown = true;
    if (!isend) down();
}

}  // namespace game
