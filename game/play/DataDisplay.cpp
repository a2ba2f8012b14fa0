/*
 * Looks up the record's chapter in two tables, the captions and the episode counts, and sets the
 * display only if both have an entry.
 */
#include "game/play/DataDisplay.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "game/play/ProgressBarControl.h"
#include "game/progress/LocalDataManager.h"

namespace game {

std::optional<int> DataDisplay::BarIndex(const LocalDataManager& data) {
    const int chapter = data.Player_Data.Chapter;
    const auto& episodes = data.Chapter_Arr;
    // The negative test comes first because the cast would turn -1 into a huge index. The shorter
    // table sets the limit: with five captions, chapter 5 has none even if Chapter_Arr is longer.
    if (chapter < 0 || static_cast<size_t>(chapter) >= std::min(episodes.size(), kChapterCaptions)) return std::nullopt;
    return episodes[static_cast<size_t>(chapter)];
}

void DataDisplay::Start() {
    LocalData_Manager = runtime().FindObjectOfType<LocalDataManager>();
    if (!LocalData_Manager) return;
    const int chapter = LocalData_Manager->Player_Data.Chapter;
    const std::optional<int> barIndex = BarIndex(*LocalData_Manager);
    if (!barIndex) {
        runtime().log().Error("DataDisplay: chapter " + std::to_string(chapter) + " has no caption or bar skin");
        // The caption and the bar skin stay as they were.
        return;
    }
    if (Chapter_txt) Chapter_txt->text = ChapterStr_Arr[static_cast<size_t>(chapter)];
    if (ProgressBar_Control) ProgressBar_Control->SetProgresBar(*barIndex);
}

}  // namespace game
