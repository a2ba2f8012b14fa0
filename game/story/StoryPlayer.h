// Plays one story episode line by line: music, sound, date card, date caption, background,
// speaker and text, typed one UTF-16 unit every 0.05 s (the reader's text speed). A tap (or the
// space key) completes the line, the next one advances. After the last line the episode is
// recorded as seen, the shown background pictures are unlocked in the album and the player stops.
// Every line shown goes to the backlog, and every line passed raises the episode's read mark. A
// replay plays a finished episode the same way but records nothing else, and goes back where it
// was asked from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "game/album/PictureTitle.h"
#include "game/story/StoryData.h"

namespace engine {
class GameObject;
}

namespace game {

class AudioControl;
class Backlog;
class ReadingControls;
class BGMControl;
class DateMovie;
class Dialog;
class LocalDataManager;
class StoryManager;
class TestStory;

class StoryPlayer : public engine::Component {
public:
    // Plays the scene's TestStory instead of the current episode.
    bool IsTest = false;
    // The story picture list, the same one the album shows.
    std::optional<engine::TextAsset> Pic_Json;
    std::vector<PictureTitle> PicData_List;
    DateMovie* Date_Movie = nullptr;
    // Album indices of the backgrounds shown, one per line with a background, in play order.
    std::vector<int32_t> TempIndex_List;
    // The lines being played: the episode's own list.
    const std::vector<StoryData>* TempStory_Data = nullptr;
    float speed = 0.05f;  // seconds per typed unit
    engine::GameObject* NextPoint = nullptr;
    // The scene's backlog: it gets every line shown, and the story waits while it is open.
    Backlog* Back_Log = nullptr;
    // The reading controls: the space key, like a tap, first stops their skipping.
    ReadingControls* Reading_Controls = nullptr;
    // Shown during a replay only: leaves it.
    engine::GameObject* ReplayExit = nullptr;

    // Completes the line being typed, or moves on to the next one. Ignored once the episode ended.
    void Skip();
    // Plays "se_next", hides the marker and applies line _index (past the last one ends the episode).
    void StoryJumpTo(int _index);
    // Ends a replay where it stands and goes back to the scene it was asked from.
    void ExitReplay();

    // For the reading controls.
    bool IsPlaying() const { return enabled(); }
    bool IsReplay() const { return !returnScene_.empty(); }
    bool IsLineComplete() const { return Str_Index >= TargetLength(); }
    int32_t LineIndex() const { return Index; }
    int32_t LineCount() const;
    // Lines of this episode read from its first, in this round or an earlier one.
    int32_t ReadLineCount() const { return readLines_; }
    // Characters of the current line's text, as shown.
    size_t LineCharacters() const { return targetUnits_.size() - 1; }

protected:
    void Start() override;
    void Update() override;

private:
    void GetNextStory();
    void ApplyMusic(const std::string& bgm);
    void ApplyDateCard(const StoryData& line);
    void ApplyBackground(const std::string& background);
    // Asks for the pictures known to come to be decoded ahead: the background under a date card,
    // the next background of the episode and, on its last line, the first pictures of the scene
    // it leads to.
    void DecodeComingPictures(const StoryData& line);
    void ApplySpeaker(const std::string& name);
    void ApplyText(const std::string& text);
    void EndEpisode();
    void MarkRead(int32_t lines);
    void ReturnFromReplay();
    // The lines to play: a replay's, the test holder's or the current episode's.
    void TakeLines();
    // The text with "@" as the player's name and "#" as the pet's name.
    std::string WithNames(const std::string& text) const;
    int32_t TargetLength() const { return static_cast<int32_t>(targetUnits_.size()) - 1; }
    // What the scene fails to give the player, or nullptr when it can play.
    const char* MissingScenePart() const;

    LocalDataManager* LocalData_Manager = nullptr;
    StoryManager* Story_Manager = nullptr;
    TestStory* Test_Story = nullptr;
    BGMControl* BGM_Control = nullptr;
    AudioControl* Audio_Control = nullptr;
    Dialog* m_Dialog = nullptr;

    std::string Target_Str;
    std::string Currnet_Str;
    // Byte length of Target_Str's whole characters within its first k UTF-16 units.
    std::vector<size_t> targetUnits_{0};
    int32_t Str_Index = 0;  // UTF-16 units typed
    int32_t Index = 0;
    float timer = 0;

    int32_t episode_ = -1;  // whose read marks these lines raise; none in test mode
    int32_t readLines_ = 0;
    std::string returnScene_;  // during a replay: where it goes back to
};

}  // namespace game
