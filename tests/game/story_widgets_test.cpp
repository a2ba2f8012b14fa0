/*
 * Steps two story widgets through fixed frame times and compares their state with worked values.
 * The background test drives the fade through SetView, and the marker test only lets frames pass
 * and reads the position.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/story/Dialog.h"
#include "game/story/NextPointAnimation.h"
#include "tests/support/TestApp.h"

namespace game {
namespace {

struct StoryWidgetsTest : ::testing::Test {
    testing_support::TestApp t;
};

TEST_F(StoryWidgetsTest, EachNewBackgroundFadesInFromTransparent) {
    auto& object = t.runtime().CreateObject("DialogBox");
    auto& view = object.AddComponent<engine::Image>();
    auto& dialog = object.AddComponent<Dialog>();
    dialog.View = &view;
    t.app.Frame(0);  // starts

    dialog.SetView(nullptr);
    EXPECT_EQ(view.color, (engine::Color{1, 1, 1, 0}));
    // Four frames of 0.1 s are half of the 0.8 s fade, hence alpha 0.5.
    t.app.RunFrames(4, 0.1f);
    EXPECT_NEAR(view.color.a, 0.5f, 1e-4f);
    EXPECT_EQ(view.color.r, 1.0f);

    dialog.SetView(nullptr);  // 0.4 s later: the fade starts over
    EXPECT_EQ(view.color.a, 0.0f);
    t.app.RunFrames(4, 0.1f);
    EXPECT_NEAR(view.color.a, 0.5f, 1e-4f);
    // Brings the time since the restart to 0.9 s, past the end, so alpha must stop at 1.
    t.app.RunFrames(5, 0.1f);
    EXPECT_EQ(view.color, engine::Color::White()) << "opaque 0.8 s after the change";
}

TEST_F(StoryWidgetsTest, MarkerBobsBetweenRestAndAStepBelow) {
    auto& object = t.runtime().CreateObject("NextMarker");
    object.transform().localPosition = {1, 2};
    object.AddComponent<NextPointAnimation>().speed = 2;
    // The rest height is the starting y of 2 and the step is 0.05; x must stay put.
    const float steps[] = {2, 1.95f, 1.95f, 2, 2};  // y after each 0.25 s
    for (float y : steps) {
        t.app.Frame(0.25f);
        EXPECT_NEAR(object.transform().position().y, y, 1e-5f);
        EXPECT_EQ(object.transform().position().x, 1);
    }
}

}  // namespace
}  // namespace game
