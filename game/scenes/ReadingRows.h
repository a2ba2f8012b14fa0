// The settings page's reading rows: text speed, auto-forward speed and text size, each a row of
// choices stored at once (the story and the diary read them whenever they are shown).
#pragma once

#include "engine/Runtime.h"
#include "game/scenes/SettingRows.h"

namespace game {

void AddReadingRows(engine::Runtime& runtime, SettingRows& rows);

}  // namespace game
