#include "game/flow/logo_fade.h"

#include "engine/Runtime.h"
#include "engine/ui/Image.h"

namespace game {

void logo_fade::Begin(engine::Color from, engine::Color to) {
    startcolor = from;
    endcolor = to;
    timer = 0;
    SetEnabled(true);
}

void logo_fade::fadeOut() { Begin({1, 1, 1, 1}, {1, 1, 1, 0}); }

void logo_fade::fadeIn() { Begin({1, 1, 1, 0}, {1, 1, 1, 1}); }

void logo_fade::Update() {
    // The colour goes on before the timer moves: the last one applied is for a timer below 1.
    if (img) img->color = engine::Lerp(startcolor, endcolor, timer);
    timer += runtime().time().deltaTime() * speed;
    if (timer >= 1) SetEnabled(false);
}

}  // namespace game
