// Holds a script for the story player's test mode, read from a story file.
#pragma once

#include <optional>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "game/story/StoryData.h"

namespace game {

class TestStory : public engine::Component {
public:
    std::vector<StoryData> StoryData_List;
    std::optional<engine::TextAsset> TestText;

protected:
    // Read on waking rather than starting, so the lines are there before any player starts.
    void Awake() override;
};

}  // namespace game
