/*
 * SetFlish restarts the fade even in the middle of one; Update then carries it to EndColor and
 * switches itself off.
 */
#include "game/pet/FlashAnim.h"

#include "engine/Runtime.h"
#include "engine/ui/Image.h"

namespace game {

void FlashAnim::SetFlish() {
    timer = 0;
    SetEnabled(true);
    if (Img) Img->color = StartColor;
}

void FlashAnim::Update() {
    timer += runtime().time().deltaTime() * speed;
    if (Img) Img->color = engine::Lerp(StartColor, EndColor, timer);
    if (timer >= 1) SetEnabled(false);
}

}  // namespace game
