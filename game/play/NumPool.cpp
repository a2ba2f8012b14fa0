/*
 * GetNum tries an idle number first, then, with the pool full, the longest-running one, and
 * otherwise a new copy of the template; whichever it gets is restarted by Num::SetValue.
 */
#include "game/play/NumPool.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "game/play/Num.h"

namespace game {

void NumPool::GetNum(int _value, engine::Vec2 _pos) {
    const engine::Vec2 start{_pos.x, _pos.y + kStartHeight};
    // The last idle number in list order is the one reused.
    Num* chosen = nullptr;
    for (Num* num : Num_Pool)
        if (!num->enabled()) chosen = num;
    // Copies are made only below kMostInFlight, so GetNum itself never grows the list past it.
    if (!chosen && Num_Pool.size() >= kMostInFlight)
        chosen = *std::max_element(Num_Pool.begin(), Num_Pool.end(),
                                   [](const Num* a, const Num* b) { return a->elapsed() < b->elapsed(); });
    if (!chosen) {
        if (!NumObj) {
            runtime().log().Error("NumPool: no NumObj template to copy");
            return;
        }
        auto& copy = engine::Instantiate(NumObj, runtime(), transform().position(), gameObject());
        chosen = copy.GetComponent<Num>();
        if (!chosen) {
            runtime().log().Error("NumPool: the NumObj template carries no Num");
            return;
        }
        // Added only after the null check, because the searches above dereference each entry.
        Num_Pool.push_back(chosen);
    }
    chosen->SetValue(_value, start);
}

}  // namespace game
