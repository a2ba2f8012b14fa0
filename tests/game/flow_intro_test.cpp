/*
 * Steps the fades, the egg intro, the camera fitting and the following object through hand-built
 * scenes, apart from the game's own start-up. Fader and Intro wire a component's fields while a
 * BuildScope is open, and each test then advances the clock by chosen amounts and reads colours,
 * positions, enabled flags and scene loads. Timing is checked by stopping just short of a moment
 * and again just past it, so changing a duration in the game means changing the waits here too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/flow/FadeManager.h"
#include "game/flow/Follow.h"
#include "game/flow/eggcontrol.h"
#include "game/flow/fix_camera.h"
#include "game/flow/logo_egg.h"
#include "game/flow/logo_fade.h"
#include "tests/support/TestApp.h"

namespace {

// The mask is a child of the fader's object, and SceneName holds "Story" as the target for a
// FadeOut without an argument.
struct Fader {
    testing_support::TestApp t;
    game::FadeManager* fader = nullptr;
    engine::Image* mask = nullptr;

    Fader() {
        auto& rt = t.runtime();
        // Both targets are registered as empty scenes, so a finished fade has something to load.
        for (const char* name : {"Story", "Main"}) rt.RegisterScene(name, [](engine::Runtime&) {});
        // The scope stays open to the end of the constructor, so Mask and SceneName are set before
        // it closes.
        engine::Runtime::BuildScope scope(rt);
        auto& object = rt.CreateObject("Fade_Manager");
        fader = &object.AddComponent<game::FadeManager>();
        mask = &rt.CreateObject("Mask", &object).AddComponent<engine::Image>();
        fader->Mask = mask;
        fader->SceneName = "Story";
    }
};

TEST(Fader, FadesInOverHalfASecondThenHidesItsMask) {
    Fader f;
    // Half of the 0.5 s fade brings alpha from 1 to 0.5. The tolerance of 0.04 is a little over
    // one 60 Hz frame's change, 1/60 / 0.5 = 0.033.
    f.t.app.RunSeconds(0.25f);
    EXPECT_NEAR(f.mask->color.a, 0.5f, 0.04f);
    f.t.app.RunSeconds(0.25f);
    EXPECT_FALSE(f.mask->gameObject().activeSelf());
    EXPECT_FALSE(f.fader->enabled());
}

TEST(Fader, RepeatedFadeOutsLoadTheSceneOnceAndTheNamedFormRedirects) {
    Fader f;
    // The fade-in ends first, so the fade-outs start from a hidden mask and have to show it again.
    f.t.app.RunSeconds(1);
    // Three calls aim at "Story" and the last at "Main". One listener and a single load of "Main"
    // show that later calls change the target without queuing another load.
    for (int i = 0; i < 3; ++i) f.fader->FadeOut();
    f.fader->FadeOut("Main");
    EXPECT_TRUE(f.mask->gameObject().activeSelf());
    EXPECT_EQ(f.fader->Event.ListenerCount(), 1u);
    // The two waits add up to 0.45 s and 0.55 s, on either side of the fade's 0.5 s.
    f.t.app.RunSeconds(0.45f);
    EXPECT_TRUE(f.t.app.sceneLoads().empty());
    f.t.app.RunSeconds(0.1f);
    EXPECT_EQ(f.t.app.sceneLoads(), std::vector<std::string>{"Main"});
}

TEST(Fader, AFrameLongerThanTheRestOfTheFadeEndsItInThatFrame) {
    Fader f;
    // One frame of 2 s is four times the whole fade, so progress has to be clamped. The exact
    // comparison with black further down would catch an overshoot.
    f.t.app.Frame(2.0f);
    EXPECT_FALSE(f.mask->gameObject().activeSelf());
    // The scene load removes the mask; its colour is taken when the event fires.
    engine::Color atEnd;
    f.fader->Event.AddSceneListener([&] { atEnd = f.mask->color; });
    f.fader->FadeOut();
    f.t.app.Frame(2.0f);
    EXPECT_EQ(atEnd, engine::Color::Black());
    EXPECT_EQ(f.t.app.sceneLoads(), std::vector<std::string>{"Story"});
}

// Nine eggs stand 10 units apart under the control's object. `eggs` and `images` share an index,
// while the control's fade_list is one behind: its entry 0 belongs to egg 1.
struct Intro {
    testing_support::TestApp t;
    game::eggcontrol* control = nullptr;
    std::vector<game::logo_egg*> eggs;
    std::vector<engine::Image*> images;
    engine::Image* logo = nullptr;

    Intro() {
        auto& rt = t.runtime();
        engine::Runtime::BuildScope scope(rt);
        control = &rt.CreateObject("Eggs").AddComponent<game::eggcontrol>();
        // All eggs share these two sprites: index 0 of egg_img is the resting picture and index 1
        // the peeking one.
        auto first = std::make_shared<engine::Sprite>();
        auto peek = std::make_shared<engine::Sprite>();
        for (int i = 0; i < 9; ++i) {
            auto& object = rt.CreateObject("Egg", &control->gameObject());
            object.transform().localPosition = {static_cast<float>(i * 10), 0};
            auto& image = object.AddComponent<engine::Image>();
            auto& egg = object.AddComponent<game::logo_egg>();
            egg.img = &image;
            egg.egg_img = {first, peek};
            // Eggs and fades begin disabled, so an enabled one has been started by the control.
            egg.SetEnabled(false);
            eggs.push_back(&egg);
            images.push_back(&image);
            control->egg_list.push_back(&egg);
            // Egg 0 gets no fade, which is why its alpha is still 1 at the end while the others
            // vanish.
            if (i > 0) {
                auto& fade = object.AddComponent<game::logo_fade>();
                fade.img = &image;
                fade.SetEnabled(false);
                control->fade_list.push_back(&fade);
            }
        }
        auto& logoObject = rt.CreateObject("logo");
        logo = &logoObject.AddComponent<engine::Image>();
        // The logo starts fully transparent, so an alpha near 1 later can only come from its fade.
        logo->color = {1, 1, 1, 0};
        auto& fade = logoObject.AddComponent<game::logo_fade>();
        fade.img = logo;
        fade.SetEnabled(false);
        control->logo = &fade;
    }
    float Y(int egg) const { return eggs[static_cast<size_t>(egg)]->transform().localPosition.y; }
};

TEST(IntroEggs, AWaveStartsAnEggEveryThirdFrameOfTwentyMilliseconds) {
    Intro intro;
    intro.t.app.Frame(0.02f);
    EXPECT_EQ(intro.images[0]->sprite, intro.eggs[0]->egg_img[1]) << "the first egg peeks from the start";
    // The ninth egg of the first wave starts in the 27th frame of 0.02 s (0.54 s).
    intro.t.app.RunFrames(25, 0.02f);
    // 1 + 25 = 26 frames have run, one short of the ninth start at 9 * 3 = 27.
    EXPECT_FALSE(intro.eggs[8]->enabled());
    intro.t.app.Frame(0.02f);
    EXPECT_TRUE(intro.eggs[8]->enabled());
}

TEST(IntroEggs, AfterTwoWavesTheFirstEggStaysUpTheOthersFadeAndTheLogoAppears) {
    Intro intro;
    // Two waves of nine starts at three frames each need 54 frames, and 1.5 s at 0.02 s gives 75.
    intro.t.app.RunSeconds(1.5f, 0.02f);
    EXPECT_FALSE(intro.control->enabled()) << "two waves are over";
    intro.t.app.RunSeconds(1.0f, 0.02f);
    // Egg 0 is held at the top of its hop while egg 4 is already back on the ground.
    EXPECT_FLOAT_EQ(intro.Y(0), game::logo_egg::kHopHeight);
    EXPECT_FLOAT_EQ(intro.Y(4), 0);
    intro.t.app.RunSeconds(1.5f, 0.02f);
    EXPECT_FLOAT_EQ(intro.Y(0), game::logo_egg::kHopHeight) << "the final jump has no way down";
    EXPECT_LT(intro.images[5]->color.a, 0.05f);
    EXPECT_GT(intro.logo->color.a, 0.95f);
    EXPECT_FLOAT_EQ(intro.images[0]->color.a, 1);
}

TEST(FixCamera, NarrowScreensWidenTheViewAndWideOnesKeepTheBaseSize) {
    struct Case {
        int width, height;
        float size;
    };
    // The base view is 1024x768 with size 5. At 1080x1920 the size becomes about 11.85, and 11.85
    // * 1080 / 1920 = 6.67 is the same half width as 5 * 1024 / 768. The wider or equal screens
    // stay at 5.
    for (Case c : {Case{1080, 1920, 5 * (1024.0f * 1920 / 1080 / 768)}, Case{1920, 1080, 5}, Case{1024, 768, 5}}) {
        testing_support::TestApp t;
        auto& rt = t.runtime();
        rt.screen().width = c.width;
        rt.screen().height = c.height;
        auto& object = rt.CreateObject("Main Camera");
        auto& camera = object.AddComponent<engine::Camera>();
        {
            // The camera field is set while the scope is open, and the size is read only after it
            // has closed.
            engine::Runtime::BuildScope scope(rt);
            object.AddComponent<game::fix_camera>().camera = &camera;
        }
        EXPECT_NEAR(camera.orthographicSize, c.size, 1e-4f) << c.width << "x" << c.height;
    }
}

TEST(Follow, KeepsItsObjectAboveTheTarget) {
    testing_support::TestApp t;
    auto& rt = t.runtime();
    auto& target = rt.CreateObject("Target");
    target.transform().localPosition = {3, 4};
    auto& object = rt.CreateObject("Heart");
    auto& follow = object.AddComponent<game::Follow>();
    follow.Space = 2;
    follow.Target = &target.transform();
    t.app.Frame();
    // Space is added to the target's height alone: (3, 4) with a Space of 2 gives (3, 6).
    EXPECT_EQ(object.transform().position(), (engine::Vec2{3, 6}));
}

}  // namespace
