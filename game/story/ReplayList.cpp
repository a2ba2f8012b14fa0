/*
 * Shows the episodes of the story catalogue as a scrolling column of buttons and starts the one
 * that is clicked. The rows are made on the first opening and kept, so later openings only show
 * the object again and scroll back to the top. A click passes the row's episode index, with the
 * scene to come back to, to the story manager, which loads the story scene.
 */
#include "game/story/ReplayList.h"

#include "engine/Runtime.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/story/StoryLineFormat.h"
#include "game/story/StoryManager.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

constexpr const char* kWeatherSeparator = "\u3000";

void PlaySound(engine::Runtime& runtime, const char* name) {
    if (auto* effects = runtime.FindObjectOfType<AudioControl>()) effects->PlayAudio(name);
}

}  // namespace

std::string EpisodeName(int32_t episode) {
    return episode == 0 ? std::string("序章") : "第 " + std::to_string(episode) + " 話";
}

// Every line is searched for a caption before a date card counts, so a caption late in the episode
// wins over an earlier card. A caption without the wide space is kept whole, as substr then runs
// to its end.
std::string EpisodeDate(const ChapterStory& episode) {
    for (const StoryData& line : episode.StoryData_List)
        if (line.time != kStoryNoChange) return line.time.substr(0, line.time.find(kWeatherSeparator));
    for (const StoryData& line : episode.StoryData_List)
        if (line.day != kStoryNoChange) return (line.month == kStoryNoChange ? "" : line.month) + line.day;
    return {};
}

void ReplayList::Open() {
    PlaySound(runtime(), sounds::kButton);
    gameObject().SetActive(true);
    if (!built_) Build();
    if (List) List->SetOffset(0);
}

void ReplayList::Close() {
    gameObject().SetActive(false);
    PlaySound(runtime(), sounds::kClose);
}

void ReplayList::Replay(int32_t episode) {
    if (!Story_Manager) return;
    PlaySound(runtime(), sounds::kStart);
    Story_Manager->ReplayStory(episode, ReturnScene);
}

void ReplayList::Build() {
    built_ = true;
    if (!List || !Rows || !Story_Manager) return;
    const ui::ButtonStyle style{"Image/UI/btn_wide", ui::kRoseDeep, {32, ui::kOnRose}};
    const float width = Rows->transform().size.x;
    float top = 0;
    for (const ChapterStory& episode : Story_Manager->ChapterStory_List) {
        // Copied out of the loop because the click handler runs long after the loop has ended.
        const int32_t index = episode.StoryIndex;
        const std::string date = EpisodeDate(episode);
        // Rows hang downward from y 0 and are placed by their centre: the first at -(0 + 44) =
        // -44, the next, with top at 88 + 16 = 104, at -148.
        auto& button = ui::CreateButton(runtime(), "Replay_" + std::to_string(index), *Rows,
                                        {0, -(top + kRowHeight / 2)}, {width, kRowHeight}, style,
                                        EpisodeName(index) + (date.empty() ? "" : "　" + date));
        button.onClick.AddSceneListener([this, index] { Replay(index); });
        top += kRowHeight + kRowGap;
    }
    // The gap after the last row is taken off again: two rows leave top at 208, so the content is
    // 192 high. An empty catalogue stays at 0.
    List->contentHeight = top > 0 ? top - kRowGap : 0;
}

}  // namespace game
