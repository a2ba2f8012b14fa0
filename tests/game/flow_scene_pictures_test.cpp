#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/scenes/MainScene.h"
#include "game/scenes/NameScene.h"
#include "game/scenes/StoryScene.h"
#include "game/scenes/TitleScene.h"
#include "game/story/StoryPlayer.h"
#include "tests/game/flow_fixture.h"
#include "tests/game/main_scene_fixture.h"

namespace {

using flow_fixture::Flow;

// Picture names (the file's stem) as the headless backend records them.
std::set<std::string> Stems(const std::vector<engine::SpritePtr>& sprites) {
    std::set<std::string> stems;
    for (const engine::SpritePtr& sprite : sprites) stems.insert(sprite->name);
    return stems;
}

// What the scene draws in its first `frames` frames (a scene started through the persistent
// root shows after it has loaded).
std::set<std::string> PicturesDrawn(Flow& f, const std::string& scene, int frames) {
    std::set<std::string> drawn;
    for (int shown = 0, i = 0; shown < frames && i < 2 * frames; ++i) {
        f.app().RunFrames(1);
        if (f.scene() != scene) continue;
        ++shown;
        for (const engine::DrawCommand& command : f.runtime().drawList().commands)
            if (command.kind == engine::DrawCommand::Kind::Sprite) drawn.insert(f.app().platform().TextureName(command.texture));
    }
    return drawn;
}

struct SceneCase {
    const char* name;
    const char* scene;
    std::vector<engine::SpritePtr> (*pictures)(engine::Runtime&);
    std::string record;  // stored before the game starts; empty: a new game
};

class ScenePictures : public testing::TestWithParam<SceneCase> {};

// The list hinted ahead of a scene names every picture its first second draws, so none of them
// is decoded while the scene shows.
TEST_P(ScenePictures, NameEveryPictureTheSceneDrawsFirst) {
    Flow f(GetParam().scene, GetParam().record);
    const std::set<std::string> drawn = PicturesDrawn(f, GetParam().scene, 60);
    ASSERT_FALSE(drawn.empty());
    const std::set<std::string> listed = Stems(GetParam().pictures(f.runtime()));  // the managers have started
    for (const std::string& picture : drawn) EXPECT_TRUE(listed.count(picture)) << picture << " is not listed";
}

// The main scene's bar skin and pet follow the stored record: chapter 4 has five episodes (the
// second skin), and from story index 22 the pet is sick.
INSTANTIATE_TEST_SUITE_P(Scenes, ScenePictures,
                         testing::Values(SceneCase{"Logo", "Logo", game::TitleScenePictures, ""},
                                         SceneCase{"Name", "Name", game::NameScenePictures, ""},
                                         SceneCase{"Story", "Story", game::StoryScenePictures, ""},
                                         SceneCase{"MainNewGame", "Main", game::MainScenePictures, ""},
                                         SceneCase{"MainSickPetFiveEpisodeChapter", "Main", game::MainScenePictures,
                                                   main_scene::Record(3, 22, 0)}),
                         [](const auto& test) { return std::string(test.param.name); });

bool AskedFor(Flow& f, const std::vector<engine::SpritePtr>& sprites) {
    const auto& asked = f.app().platform().decodedAhead;
    for (const std::string& stem : Stems(sprites))
        if (std::find(asked.begin(), asked.end(), stem) == asked.end()) return false;
    return true;
}

TEST(ScenePicturesAhead, TheTitlesWhileTheSplashPlaysAndTheNamingScenesWhileTheTitleFadesOut) {
    Flow f("");
    f.app().RunFrames(2);  // the splash's first step
    ASSERT_EQ(f.scene(), "Splash");
    EXPECT_TRUE(AskedFor(f, game::TitleScenePictures(f.runtime())));

    Flow title("Logo");
    title.WaitForTitle();
    EXPECT_FALSE(AskedFor(title, game::NameScenePictures(title.runtime())));
    ASSERT_TRUE(title.Press("Player_Btn"));
    title.app().RunSeconds(0.3f);  // the fade-out has begun
    ASSERT_EQ(title.scene(), "Logo");
    EXPECT_TRUE(AskedFor(title, game::NameScenePictures(title.runtime())));
}

TEST(ScenePicturesAhead, TheMainScenesOnTheEpisodesLastLine) {
    Flow f("Story");
    f.app().RunUntilScene("Story", 30);
    const std::vector<engine::SpritePtr> main = game::MainScenePictures(f.runtime());
    EXPECT_FALSE(AskedFor(f, main));
    // Through the date card, then line by line.
    const auto lastLine = [&f] {
        engine::GameObject* object = f.runtime().Find("StoryPlayer");
        const auto* player = object ? object->GetComponent<game::StoryPlayer>() : nullptr;
        return player && player->LineIndex() + 1 == player->LineCount();
    };
    for (int tap = 0; tap < 200 && !lastLine(); ++tap) {
        engine::GameObject* card = f.runtime().Find("DateCard");
        f.app().PressButton(card ? *card : f.Object("StoryPlayer"));
        if (card) f.app().RunSeconds(1.2f);
    }
    ASSERT_TRUE(lastLine());
    EXPECT_TRUE(AskedFor(f, main));
}

TEST(ScenePicturesAhead, LoadingASceneAsksForItsPicturesAtOnce) {
    Flow f("Logo");
    f.WaitForTitle();
    f.runtime().LoadScene("Story");  // the main scene's tap loop loads a story without a fade
    EXPECT_TRUE(AskedFor(f, game::StoryScenePictures(f.runtime())));
}

}  // namespace
