// The title's list of episodes to play again, offered once the game has been completed: every
// episode by number and first date, each a button `Replay_<i>` in a scrolling list, closed with
// `ReplayList_Close`. A replay records nothing but read marks and comes back to the title.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/ScrollView.h"
#include "game/story/StoryData.h"

namespace game {

class StoryManager;

// How the list names an episode: the prologue, or its number.
std::string EpisodeName(int32_t episode);
// The date an episode opens on: its first date caption without the weather after it, or else its
// first date card's month and day; empty when it has neither.
std::string EpisodeDate(const ChapterStory& episode);

class ReplayList : public engine::Component {
public:
    static constexpr float kRowHeight = 88;
    static constexpr float kRowGap = 16;

    engine::ScrollView* List = nullptr;
    engine::GameObject* Rows = nullptr;
    StoryManager* Story_Manager = nullptr;
    // Where a replay returns to: the scene the list is in.
    std::string ReturnScene;

    void Open();
    void Close();
    void Replay(int32_t episode);

private:
    void Build();
    bool built_ = false;
};

}  // namespace game
