#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "game/scenes/EndScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/NameScene.h"
#include "game/scenes/StoryScene.h"
#include "game/scenes/TitleScene.h"
#include "game/story/StoryPlayer.h"
#include "tests/game/flow_fixture.h"
#include "tests/game/main_scene_fixture.h"

namespace {

using flow_fixture::Flow;

using Pictures = std::vector<engine::Runtime::ScenePicture>;

// Picture names (the file's stem) as the headless backend records them.
std::set<std::string> Stems(const Pictures& pictures) {
    std::set<std::string> stems;
    for (const auto& picture : pictures) stems.insert(picture.sprite->name);
    return stems;
}

// The sizes each picture is drawn at in the scene's first `frames` frames (a scene started
// through the persistent root shows after it has loaded).
std::map<std::string, std::set<std::pair<float, float>>> PicturesDrawn(Flow& f, const std::string& scene, int frames) {
    std::map<std::string, std::set<std::pair<float, float>>> drawn;
    for (int shown = 0, i = 0; shown < frames && i < 2 * frames; ++i) {
        f.app().RunFrames(1);
        if (f.scene() != scene) continue;
        ++shown;
        for (const engine::DrawCommand& command : f.runtime().drawList().commands)
            if (command.kind == engine::DrawCommand::Kind::Sprite)
                drawn[f.app().platform().TextureName(command.texture)].insert({command.rect.w, command.rect.h});
    }
    return drawn;
}

struct SceneCase {
    const char* name;
    const char* scene;
    Pictures (*pictures)(engine::Runtime&);
    std::string record;  // stored before the game starts; empty: a new game
};

class ScenePictures : public testing::TestWithParam<SceneCase> {};

// The list hinted ahead of a scene names every picture its first second draws, so none of them
// is decoded while the scene shows, and a size it gives is one the picture is drawn at.
TEST_P(ScenePictures, NameEveryPictureTheSceneDrawsFirst) {
    Flow f(GetParam().scene, GetParam().record);
    const auto drawn = PicturesDrawn(f, GetParam().scene, 60);
    ASSERT_FALSE(drawn.empty());
    const Pictures listed = GetParam().pictures(f.runtime());  // the managers have started
    const std::set<std::string> stems = Stems(listed);
    for (const auto& [picture, sizes] : drawn) EXPECT_TRUE(stems.count(picture)) << picture << " is not listed";
    for (const auto& [sprite, size] : listed) {
        if (size.x == 0 || !drawn.contains(sprite->name)) continue;
        EXPECT_TRUE(drawn.at(sprite->name).contains({size.x, size.y})) << sprite->name << " is drawn at another size";
    }
}

// The main scene's bar skin and pet follow the stored record: chapter 4 has five episodes (the
// second skin), and from story index 22 the pet is sick.
INSTANTIATE_TEST_SUITE_P(Scenes, ScenePictures,
                         testing::Values(SceneCase{"Logo", "Logo", game::TitleScenePictures, ""},
                                         SceneCase{"Name", "Name", game::NameScenePictures, ""},
                                         SceneCase{"Story", "Story", game::StoryScenePictures, ""},
                                         SceneCase{"MainNewGame", "Main", game::MainScenePictures, ""},
                                         SceneCase{"End", "End", game::EndScenePictures, ""},
                                         SceneCase{"MainSickPetFiveEpisodeChapter", "Main", game::MainScenePictures,
                                                   main_scene::Record(3, 22, 0)}),
                         [](const auto& test) { return std::string(test.param.name); });

bool AskedFor(Flow& f, const Pictures& pictures) {
    const auto& asked = f.app().platform().decodedAhead;
    for (const std::string& stem : Stems(pictures))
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
    const std::vector<engine::Runtime::ScenePicture> main = game::MainScenePictures(f.runtime());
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
