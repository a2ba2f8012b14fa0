/*
 * Runs two timers in turn: the first holds the overlay, the second drives its blend from black to
 * clear.
 */
#include "game/flow/EndFade.h"

#include "engine/Runtime.h"
#include "engine/ui/Image.h"

namespace game {

void EndFade::Start() { Img = gameObject().GetComponent<engine::Image>(); }

void EndFade::Update() {
    const float delta = runtime().time().deltaTime();
    if (DealyTimer < DealyTime) {
        DealyTimer += delta;
        return;
    }
    // Growing by 1.25 a second, Timer reaches 1 after about 0.8 s.
    Timer += delta * speed;
    if (Img) Img->color = engine::Lerp(engine::Color::Black(), engine::Color::Clear(), Timer);
    if (Timer >= 1) gameObject().SetActive(false);
}

}  // namespace game
