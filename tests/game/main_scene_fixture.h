// The "Main" scene on the shipped content pack, started as `--scene Main` does, from a given
// stored record. Pacing: Level_Arr 1, 2, 3, 4, 6, 8; XP_Arr 1800, ...; thresholds every 300 XP in
// chapter 0. The local ad network has a rewarded video ready 1.5 s after start, 5 s long.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/GameApp.h"
#include "game/play/GamePlay.h"
#include "game/progress/LocalDataManager.h"
#include "tests/support/TestApp.h"

namespace main_scene {

inline std::string Record(int chapter, int storyIndex, int xp, int level = 0, int isAllEnd = 0) {
    return R"({"PlayerName":"Ann","PetName":"Bun","Level":)" + std::to_string(level) +
           R"(,"FirstStatus":2,"Chapter":)" + std::to_string(chapter) + R"(,"StoryIndex":)" +
           std::to_string(storyIndex) + R"(,"XP":)" + std::to_string(xp) + R"(,"IsAllEnd":)" +
           std::to_string(isAllEnd) + "}";
}

struct MainSceneTest : ::testing::Test {
    testing_support::TestApp t;

    void Open(const std::string& record) {
        t.prefs.SetString("PlayerData", record);
        ASSERT_TRUE(game::StartGame(t.runtime(), "Main"));
        ASSERT_TRUE(t.app.RunUntilScene("Main", 30));
        t.app.RunSeconds(kFadeIn);
    }

    // The scene fades in from black; its buttons take presses after that.
    static constexpr float kFadeIn = 0.6f;

    // Loads the scene anew, as a return from a story does, and waits for its fade-in.
    void Reload() {
        t.runtime().LoadScene("Main");
        t.app.RunSeconds(kFadeIn);
    }

    engine::GameObject& Object(const std::string& name) {
        auto* object = t.runtime().Find(name);
        if (!object) ADD_FAILURE() << "no active object " << name;
        return *object;
    }
    bool Shown(const std::string& name) { return t.runtime().Find(name) != nullptr; }
    std::string TextOf(const std::string& name) { return Object(name).GetComponent<engine::Text>()->text; }
    game::GamePlay& Play() { return *t.runtime().FindObjectOfType<game::GamePlay>(); }
    game::PlayerData& Data() { return t.runtime().FindObjectOfType<game::LocalDataManager>()->Player_Data; }
    std::string Stored() { return t.prefs.GetString("PlayerData"); }
    // Names of the clips started since the given count of sound events.
    std::vector<std::string> SoundsFrom(size_t first) {
        std::vector<std::string> names;
        const auto& sounds = t.app.platform().sounds;
        for (size_t i = first; i < sounds.size(); ++i)
            if (sounds[i].kind == platform::headless::SoundEvent::Kind::Start) names.push_back(sounds[i].clip);
        return names;
    }
    void Press(const std::string& name) { ASSERT_TRUE(t.app.PressButton(Object(name))) << name; }
    // Taps through the story scene (its date card, then line by line) until it loads "Main".
    void PlayEpisode() {
        for (int tap = 0; tap < 200 && t.runtime().activeSceneName() == "Story"; ++tap) {
            auto* card = t.runtime().Find("DateCard");
            t.app.PressButton(card ? *card : Object("StoryPlayer"));
            if (card) t.app.RunSeconds(1.2f);
        }
    }
    // Taps the play area, clear of every button.
    void TapPlayArea(int times = 1) {
        for (int i = 0; i < times; ++i) t.app.Tap({360, 900});
    }
};

}  // namespace main_scene
