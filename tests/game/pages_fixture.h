// The "Main" scene with its pet and pages, and the effects it plays: helpers to press objects by
// name and to read the effects started since the last look.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/main_scene_fixture.h"

namespace main_scene {

struct PagesTest : MainSceneTest {
    size_t soundsSeen = 0;

    // The record's chapter and story index changed, as after a story, and the scene loaded anew.
    void Become(int chapter, int storyIndex) {
        Data().Chapter = chapter;
        Data().StoryIndex = storyIndex;
        Reload();
    }
    // Presses the object and waits long enough that the next press is no double tap.
    void Press(const std::string& name) {
        ASSERT_TRUE(t.app.PressButton(Object(name))) << name;
        t.app.RunFrames(12);
    }
    // Effects (from the effect player's source) started since the last call.
    std::vector<std::string> Effects() {
        std::vector<std::string> started;
        const auto& sounds = t.app.platform().sounds;
        for (; soundsSeen < sounds.size(); ++soundsSeen)
            if (sounds[soundsSeen].kind == platform::headless::SoundEvent::Kind::Start && !sounds[soundsSeen].loop)
                started.push_back(sounds[soundsSeen].clip);
        return started;
    }
    engine::Image& ImageOf(const std::string& name) { return *Object(name).GetComponent<engine::Image>(); }
    engine::Button& ButtonOf(const std::string& name) { return *Object(name).GetComponent<engine::Button>(); }
};

using Names = std::vector<std::string>;

}  // namespace main_scene
