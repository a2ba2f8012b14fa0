#include "game/play/Num.h"
#include "game/play/NumPool.h"
#include "game/scenes/MainSceneParts.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

// One floating number: a bold deep rose "+N", readable on the wall and the floor, that does not
// take presses.
engine::GameObject& MakeNum(engine::Runtime& runtime, engine::GameObject& parent) {
    auto& text = ui::CreateText(runtime, "Num", parent, {0, 0}, {240, 64}, {52, ui::kRoseDeep});
    auto& num = text.gameObject().AddComponent<Num>();
    num.Txt = &text;
    return text.gameObject();
}

}  // namespace

NumPool& BuildNumPool(engine::Runtime& runtime, engine::GameObject& canvas) {
    auto& pool = ui::CreateUiObject(runtime, "Num_Pool", canvas, {0, 0}, {0, 0}).AddComponent<NumPool>();
    pool.NumObj = MakeNum;
    return pool;
}

}  // namespace game
