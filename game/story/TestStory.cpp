/*
 * Fills StoryData_List from the optional text asset, logging the asset's name and the reader's
 * message when it cannot be read.
 */
#include "game/story/TestStory.h"

#include "engine/Runtime.h"
#include "game/story/StoryFileReader.h"

namespace game {

void TestStory::Awake() {
    std::string error;
    if (TestText && !ReadStoryFile(TestText->text, StoryData_List, error))
        runtime().log().Error(TestText->name + ": cannot read the test story: " + error);
}

}  // namespace game
