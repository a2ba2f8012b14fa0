/*
 * SetValue restarts the number and enables the component; Update then moves and fades it by the
 * same fraction of kSeconds until it disables itself.
 */
#include "game/play/Num.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"

namespace game {

void Num::SetValue(int _value, engine::Vec2 _pos) {
    if (Txt) Txt->text = "+" + std::to_string(_value);
    timer = 0;
    StartPos = _pos;
    EndPos = _pos + kRise;
    transform().SetPosition(StartPos);
    SetAlpha(1);
    SetEnabled(true);
}

void Num::Update() {
    timer += runtime().time().deltaTime();
    // Capped so that a long frame ends exactly at EndPos with alpha 0 instead of overshooting.
    float t = std::min(timer, kSeconds);
    transform().SetPosition(engine::Lerp(StartPos, EndPos, t / kSeconds));
    SetAlpha(1 - t / kSeconds);
    if (timer >= kSeconds) SetEnabled(false);
}

void Num::SetAlpha(float alpha) {
    if (Txt) Txt->color.a = alpha;
}

}  // namespace game
