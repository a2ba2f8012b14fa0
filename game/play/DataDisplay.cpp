#include "game/play/DataDisplay.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "game/play/ProgressBarControl.h"
#include "game/progress/LocalDataManager.h"

namespace game {

void DataDisplay::Start() {
    LocalData_Manager = runtime().FindObjectOfType<LocalDataManager>();
    if (!LocalData_Manager) return;
    const int chapter = LocalData_Manager->Player_Data.Chapter;
    const auto& episodes = LocalData_Manager->Chapter_Arr;
    if (chapter < 0 || static_cast<size_t>(chapter) >= std::min(episodes.size(), ChapterStr_Arr.size())) {
        runtime().log().Error("DataDisplay: chapter " + std::to_string(chapter) + " has no caption or bar skin");
        return;
    }
    if (Chapter_txt) Chapter_txt->text = ChapterStr_Arr[static_cast<size_t>(chapter)];
    if (ProgressBar_Control) ProgressBar_Control->SetProgresBar(episodes[static_cast<size_t>(chapter)]);
}

}  // namespace game
