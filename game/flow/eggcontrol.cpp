/*
 * Runs the egg waves on two timers: num_timer counts down the pause between waves, timer spaces
 * the hops within one.
 */
#include "game/flow/eggcontrol.h"

#include "engine/Runtime.h"
#include "game/flow/logo_egg.h"
#include "game/flow/logo_fade.h"

namespace game {

void eggcontrol::Start() {
    if (!egg_list.empty()) egg_list[0]->setEgg(1);
}

void eggcontrol::Update() {
    const float delta = runtime().time().deltaTime();
    num_timer -= delta;
    if (num_timer > 0) return;
    timer += delta;
    if (timer < 0.05f) return;
    // Index counts on to nine even when the list is shorter, so a wave keeps its length.
    if (static_cast<size_t>(Index) < egg_list.size()) egg_list[static_cast<size_t>(Index)]->up();
    timer = 0;
    Index += 1;
    if (Index < kEggsPerWave) return;
    Index = 0;
    num_timer = 0.4f;
    num += 1;
    if (num != 2) return;
    SetEnabled(false);
    // Delayup waits 0.75 s and, at the default speed of 5, jumps for 0.2 s, so the egg is up
    // before the fades begin at 1 s.
    if (!egg_list.empty()) StartCoroutine(egg_list[0]->Delayup());
    StartCoroutine(egg_fadeout());
}

engine::Task eggcontrol::egg_fadeout() {
    co_await engine::WaitForSeconds{1};
    for (auto* image : fade_list) image->fadeOut();
    if (logo) logo->fadeIn();
}

}  // namespace game
