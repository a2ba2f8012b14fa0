/*
 * Adds a heading and three rows of choices through AddOptionRow, which ties a row to one
 * ReadingOption: a press writes the chosen step to the preferences and marks it, and the second
 * function reads the stored step back.
 */
#include "game/scenes/ReadingRows.h"

#include <memory>
#include <string>
#include <vector>

#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/story/ReadingSettings.h"
#include "game/story/StoryLayout.h"

namespace game {

namespace {

// The handlers keep a reference to the option, so it has to outlive the rows: pass a lasting
// constant, not a temporary.
void AddOptionRow(engine::Runtime& runtime, SettingRows& rows, const std::string& label,
                  const std::vector<std::string>& steps, const ReadingOption& option) {
    auto choices = std::make_shared<SettingRows::Choices>();
    *choices = rows.AddSegmented(
        option.key, label, steps,
        [&runtime, &option, choices](int step) {
            if (auto* effects = runtime.FindObjectOfType<AudioControl>()) effects->PlayAudio(sounds::kButton);
            WriteStep(runtime.prefs(), option, step);
            SettingRows::ShowChoice(*choices, step);
        },
        [&runtime, &option] { return ReadStep(runtime.prefs(), runtime.log(), option); });
}

}  // namespace

void AddReadingRows(engine::Runtime& runtime, SettingRows& rows) {
    rows.AddHeading("閱讀");
    AddOptionRow(runtime, rows, "文字速度", {kTextSpeedLabels.begin(), kTextSpeedLabels.end()}, kTextSpeedOption);
    AddOptionRow(runtime, rows, "自動速度", {kAutoSpeedLabels.begin(), kAutoSpeedLabels.end()}, kAutoSpeedOption);
    // Labels keep the order of kTextSizes, so a choice's position in the row matches its size's.
    std::vector<std::string> sizes;
    for (const auto& size : story_layout::kTextSizes) sizes.push_back(size.label);
    AddOptionRow(runtime, rows, "字體大小", sizes, kTextSizeOption);
}

}  // namespace game
