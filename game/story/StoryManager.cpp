/*
 * Builds the episode catalogue from the story folder and decides what the story scene plays and
 * where the game goes afterwards. Starting reads every file into the catalogue and then points the
 * current episode at the saved index. Setting an episode, or asking for a replay, stores the
 * choice first and loads the scene after it, so the choice is in place for that scene to collect.
 * A finished episode goes through the unlocks before the main scene is loaded.
 */
#include "game/story/StoryManager.h"

#include <utility>

#include "engine/Runtime.h"
#include "game/LogItems.h"
#include "game/SceneNames.h"
#include "game/audio/BGMControl.h"
#include "game/progress/LocalDataManager.h"
#include "game/progress/StoreKeys.h"
#include "game/story/StoryFileReader.h"
#include "game/story/StoryFolder.h"
#include "game/story/StoryLineFormat.h"
#include "game/play/PlayStats.h"

namespace game {

void StoryManager::Start() {
    IsLoadOver = true;
    BGM_Control = runtime().FindObjectOfType<BGMControl>();
    Local_Data = runtime().FindObjectOfType<LocalDataManager>();
    // Built here so that episode 0 is current before the naming screen hands over to the story.
    SetData(StoryFolder);
}

void StoryManager::SetData(const std::string& _str) {
    const std::string folder = kStoryRoot + _str;
    StoryJsonData_Arr = runtime().resources().LoadAllText(folder);
    if (StoryJsonData_Arr.empty()) runtime().log().Error(log_items::kNoStoryFiles, folder);
    std::vector<std::string> names;
    for (const auto& file : runtime().resources().ListText(folder)) names.push_back(file.filename().string());
    for (const StoryFileProblem& problem : StoryFolderProblems(names))
        runtime().log().Write(engine::LogLevel::Error, *problem.item, problem.LogArguments(folder));
    for (size_t i = 0; i < StoryJsonData_Arr.size(); ++i) {
        ChapterStory_List.emplace_back();
        runtime().log().Debug(log_items::kStoryFileLoaded, StoryJsonData_Arr[i].name);
        FillEpisode(i, StoryJsonData_Arr[i], folder);
    }
    IsLoadOver = true;
    // Comes after the loop because the saved index can only be matched against a filled catalogue.
    GetCurrentStory();
}

void StoryManager::FillEpisode(size_t index, const engine::TextAsset& file, const std::string& folder) {
    ChapterStory& episode = ChapterStory_List[index];
    std::string error;
    if (!ReadStoryFile(file.text, episode.StoryData_List, error)) {
        // Keeps the episode's place, so the episodes after it keep their indices.
        runtime().log().Error(log_items::kStoryUnreadable, folder + "/" + file.name, index, error);
        episode.StoryData_List.clear();
    }
    episode.StoryIndex = static_cast<int32_t>(index);
    // Set for an unreadable file as well, so its entry differs from the others only in having no
    // lines.
    episode.Status = runtime().prefs().GetInt(store_keys::ChapterStoryStatusKey(index));
}

void StoryManager::GetCurrentStory() {
    const int32_t index = runtime().prefs().GetInt(store_keys::kCurrentStory);
    // A saved index outside the catalogue leaves Current_Story as it was.
    if (index >= 0 && static_cast<size_t>(index) < ChapterStory_List.size())
        Current_Story = &ChapterStory_List[static_cast<size_t>(index)];
}

void StoryManager::AnnounceStory(int _storyIndex) {
    // Tested before the catalogue's size, so index 24 means the ending even when fewer files were
    // loaded. An index below that without an entry announces nothing.
    if (_storyIndex >= kEpisodeCount) {
        runtime().DecodeSceneAhead(kEndScene);
        return;
    }
    if (_storyIndex < 0 || static_cast<size_t>(_storyIndex) >= ChapterStory_List.size()) return;
    // Set before the decoding is asked for, so that ComingEpisode already answers with this
    // episode.
    announced_ = &ChapterStory_List[static_cast<size_t>(_storyIndex)];
    runtime().DecodeSceneAhead(kStoryScene);
}

void StoryManager::SetCurrentStory(int _storyIndex, bool _isSave) {
    (void)_isSave;
    // ComingEpisode prefers an announced episode to the current one, so a leftover announcement
    // would hide the episode set here.
    announced_ = nullptr;
    if (_storyIndex >= kEpisodeCount) {
        runtime().log().Debug(log_items::kToTheEnding);
        if (BGM_Control) BGM_Control->FadeOut();
        runtime().LoadScene(kEndScene);
        return;
    }
    if (_storyIndex >= 0 && static_cast<size_t>(_storyIndex) < ChapterStory_List.size()) {
        Current_Story = &ChapterStory_List[static_cast<size_t>(_storyIndex)];
    } else {
        // A short catalogue: the episode passes without lines, so progress goes on.
        runtime().log().Error(log_items::kEpisodeNotInCatalogue, _storyIndex, ChapterStory_List.size());
        noStory_ = ChapterStory{_storyIndex, 0, {}};
        Current_Story = &noStory_;
    }
    runtime().LoadScene(kStoryScene);
}

// The episode is counted and its unlocks are recorded before the main scene is loaded. Without a
// data manager the game still returns there, with only the count made.
void StoryManager::SetLookOver() {
    if (auto* stats = FindPlayStats(runtime())) stats->CountEpisode();
    if (Local_Data) RecordUnlocks(*Local_Data);
    else runtime().log().Error("StoryManager: no LocalDataManager, the finished episode is not recorded");
    runtime().LoadScene(kMainScene);
}

void StoryManager::RecordUnlocks(LocalDataManager& data) {
    // The changes of one finished episode go through a single SaveTogether call, so they are
    // handled as one group instead of one by one.
    data.SaveTogether([&] {
        if (data.Player_Data.FirstStatus == 1) {
            runtime().log().Debug(log_items::kFirstDiaryPagesOpened);
            data.SetFirstStatus(2);
            // The first finished episode opens pages 0 to 4 and moves the status on to 2, so this
            // branch is not taken again while the status stays there. The story index is left
            // alone here.
            for (int entry = 0; entry <= 4; ++entry) data.Unlock(store_keys::DiaryStatusKey(entry));
        } else {
            data.StoryIndexUp();
            // Read after StoryIndexUp, so the page belongs to the new index: at 1 it is page 5,
            // the next after the five opened first.
            const int entry = data.Player_Data.StoryIndex + 4;
            runtime().log().Debug(log_items::kDiaryPageOpened, entry);
            data.Unlock(store_keys::DiaryStatusKey(entry));
        }
        // Checked last, once the status or index step has been made.
        if (data.GetProgress() >= 1.0f) data.LevelUp();
    });
}

// Unlike SetCurrentStory, an index without an entry is refused and no scene is loaded, as a replay
// has no progress to carry on.
void StoryManager::ReplayStory(int _storyIndex, const std::string& _returnScene) {
    if (_storyIndex < 0 || static_cast<size_t>(_storyIndex) >= ChapterStory_List.size()) {
        runtime().log().Error(log_items::kReplayNotInCatalogue, _storyIndex);
        return;
    }
    // The pointer stays good while the replay waits, as adding to the end of a deque does not move
    // its entries.
    replay_ = Replay{&ChapterStory_List[static_cast<size_t>(_storyIndex)], _returnScene};
    runtime().LoadScene(kStoryScene);
}

namespace {

// The background is that picture of the list (an unmatched one collects picture 0 but shows none).
bool Shows(const std::vector<PictureTitle>& titles, const std::string& background, int32_t picture) {
    return picture >= 0 && static_cast<size_t>(picture) < titles.size() &&
           titles[static_cast<size_t>(picture)].title == background && FindPictureIndex(titles, background) == picture;
}

}  // namespace

// Goes through the catalogue in episode order and stops at the first match; the "n" test keeps
// lines without a background change out of the lookup.
std::optional<int32_t> StoryManager::FirstEpisodeShowing(const std::vector<PictureTitle>& titles,
                                                        int32_t picture) const {
    for (const ChapterStory& episode : ChapterStory_List)
        for (const StoryData& line : episode.StoryData_List)
            if (line.background != kStoryNoChange && Shows(titles, line.background, picture)) return episode.StoryIndex;
    return std::nullopt;
}

// Taking the replay also clears it, so a second call gets nothing and the next story scene plays
// the current episode again.
std::optional<StoryManager::Replay> StoryManager::TakeReplay() { return std::exchange(replay_, std::nullopt); }

void StoryManager::SetNextCurrent() { ++Current_Story->StoryIndex; }

// Pictures already loaded are found by name. A new one is kept in the list, but a failed load is
// not remembered, so the same name is tried and logged again at the next request.
engine::SpritePtr StoryManager::GetStoryBackground(const std::string& str) {
    for (const auto& picture : StoryBackground_List)
        if (picture->name == str) return picture;
    if (auto picture = runtime().resources().LoadSprite(kPictureFolder + str)) {
        StoryBackground_List.push_back(picture);
        return picture;
    }
    runtime().log().Error(log_items::kPictureNotFound, str);
    return nullptr;
}

}  // namespace game
