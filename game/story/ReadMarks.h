// What the player has read of each episode: the number of its lines, from the first, read in this
// round or an earlier one. Marks only grow, and a new round keeps them.
#pragma once

#include <cstdint>

#include "engine/Prefs.h"

namespace game {

int32_t ReadLines(engine::IPrefs& prefs, int32_t episode);
// Raises the episode's mark to `lines` when that is more than it holds.
void MarkLinesRead(engine::IPrefs& prefs, int32_t episode, int32_t lines);

}  // namespace game
