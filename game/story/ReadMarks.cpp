#include "game/story/ReadMarks.h"

#include <algorithm>

#include "game/progress/StoreKeys.h"

namespace game {

int32_t ReadLines(engine::IPrefs& prefs, int32_t episode) {
    return std::max(int32_t{0}, prefs.GetInt(store_keys::StoryReadLinesKey(episode)));
}

void MarkLinesRead(engine::IPrefs& prefs, int32_t episode, int32_t lines) {
    if (lines > ReadLines(prefs, episode)) prefs.SetInt(store_keys::StoryReadLinesKey(episode), lines);
}

}  // namespace game
