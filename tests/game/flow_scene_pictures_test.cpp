#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/scenes/NameScene.h"
#include "game/scenes/StoryScene.h"
#include "game/scenes/TitleScene.h"
#include "tests/game/flow_fixture.h"

namespace {

using flow_fixture::Flow;

// Picture names (the file's stem) as the headless backend records them.
std::set<std::string> Stems(const std::vector<std::string>& paths) {
    std::set<std::string> stems;
    for (const std::string& path : paths) stems.insert(path.substr(path.rfind('/') + 1));
    return stems;
}

std::set<std::string> PicturesDrawn(Flow& f, int frames) {
    std::set<std::string> drawn;
    for (int i = 0; i < frames; ++i) {
        f.app().RunFrames(1);
        for (const engine::DrawCommand& command : f.runtime().drawList().commands)
            if (command.kind == engine::DrawCommand::Kind::Sprite) drawn.insert(f.app().platform().TextureName(command.texture));
    }
    return drawn;
}

struct SceneCase {
    const char* scene;
    std::vector<std::string> (*pictures)(engine::Runtime&);
};

class ScenePictures : public testing::TestWithParam<SceneCase> {};

// The list hinted ahead of a scene names every picture its first second draws, so none of them
// is decoded while the scene shows.
TEST_P(ScenePictures, NameEveryPictureTheSceneDrawsFirst) {
    Flow f(GetParam().scene);
    const std::set<std::string> drawn = PicturesDrawn(f, 60);
    const std::set<std::string> listed = Stems(GetParam().pictures(f.runtime()));  // the managers have started
    for (const std::string& picture : drawn) EXPECT_TRUE(listed.count(picture)) << picture << " is not listed";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenePictures,
                         testing::Values(SceneCase{"Logo", game::TitleScenePictures},
                                         SceneCase{"Name", game::NameScenePictures},
                                         SceneCase{"Story", game::StoryScenePictures}),
                         [](const auto& test) { return std::string(test.param.scene); });

bool AskedFor(Flow& f, const std::vector<std::string>& paths) {
    const auto& asked = f.app().platform().decodedAhead;
    for (const std::string& stem : Stems(paths))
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

TEST(ScenePicturesAhead, LoadingASceneAsksForItsPicturesAtOnce) {
    Flow f("Logo");
    f.WaitForTitle();
    f.runtime().LoadScene("Story");  // the main scene's tap loop loads a story without a fade
    EXPECT_TRUE(AskedFor(f, game::StoryScenePictures(f.runtime())));
}

}  // namespace
