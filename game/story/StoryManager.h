// The persistent story catalogue: every episode's lines, the episode the story scene plays, the
// switch to the story, the ending or back to the main scene, the unlocks of a finished episode,
// and the background pictures that story lines name (loaded once per run).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "game/album/PictureTitle.h"
#include "game/progress/m_Singleton.h"
#include "game/story/StoryData.h"

namespace game {

class BGMControl;
class LocalDataManager;

class StoryManager : public m_Singleton {
public:
    static constexpr int kEpisodeCount = 24;
    static constexpr const char* kStoryRoot = "TextAsset/Story/";
    static constexpr const char* kPictureFolder = "Image/Picture/";
    static constexpr const char* kDefaultStoryFolder = "Main";

    // The sub-folder of the story root that the catalogue is built from when the manager starts.
    std::string StoryFolder = kDefaultStoryFolder;

    std::vector<engine::TextAsset> StoryJsonData_Arr;
    // Position = episode index. A deque, so Current_Story stays valid while episodes are added.
    std::deque<ChapterStory> ChapterStory_List;
    // The episode the story scene plays: an entry of the catalogue, never null.
    ChapterStory* Current_Story = &noStory_;

    void SetData(const std::string& _str);
    void GetCurrentStory();
    void SetCurrentStory(int _storyIndex, bool _isSave);
    void SetLookOver();
    void SetNextCurrent();
    engine::SpritePtr GetStoryBackground(const std::string& str);

    // An episode played again from its first line: it writes nothing but read marks and then
    // returns to the scene it was asked from. Loads the story scene; Current_Story stays as it was.
    struct Replay {
        const ChapterStory* episode = nullptr;
        std::string returnScene;
    };
    void ReplayStory(int _storyIndex, const std::string& _returnScene);
    // The first episode with a line whose background is album picture `picture` (found in
    // `titles` as the story player finds it), if any.
    std::optional<int32_t> FirstEpisodeShowing(const std::vector<PictureTitle>& titles, int32_t picture) const;
    // The replay asked for, handed over once, to the story scene's player when it starts.
    std::optional<Replay> TakeReplay();
    // The episode the story scene plays when it loads next: the replay asked for, the episode
    // announced, or the current one.
    const ChapterStory& ComingEpisode() const {
        return replay_ ? *replay_->episode : announced_ ? *announced_ : *Current_Story;
    }
    // Episode _storyIndex is about to be asked for (the main scene's XP nears its threshold): the
    // first pictures of the scene it loads are decoded ahead, the story's or, past the last
    // episode, the ending's.
    void AnnounceStory(int _storyIndex);

protected:
    void Start() override;

private:
    // Diary pages, the first-status or story-index step and the chapter advance, all saved.
    void RecordUnlocks(LocalDataManager& data);
    void FillEpisode(size_t index, const engine::TextAsset& file, const std::string& folder);

    friend struct StoryManagerTestAccess;

    // Stands in for Current_Story until the catalogue has the episode asked for.
    ChapterStory noStory_;
    std::optional<Replay> replay_;
    const ChapterStory* announced_ = nullptr;  // until the next episode is set
    std::vector<engine::SpritePtr> StoryBackground_List;
    LocalDataManager* Local_Data = nullptr;
    BGMControl* BGM_Control = nullptr;
};

}  // namespace game
