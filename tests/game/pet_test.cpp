// The pet in the "Main" scene: its rest/walk/stand/action cycle under the fixed seed, the sick
// state, photos with the flash, and the action menu.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "game/LogItems.h"
#include "game/pet/FlashAnim.h"
#include "game/pet/RabbitManager.h"
#include "tests/game/pages_fixture.h"

namespace main_scene {
namespace {

// Reads the pet from outside, frame by frame: RabbitManager gives the decisions, position and
// animation name, Animator gives the body's state, and the app's log gives the actions played.
// Each scene test calls Open first, and Become or Reload starts the scene again for another record
// or stored photo. Rabbit() and Body() look their objects up by name on every call, so they give
// the current scene's objects after a reload, while a reference kept from before it would not. The
// flash's timing is tested apart from the scene, on a bare object in an app of its own.
struct PetTest : PagesTest {
    game::RabbitManager& Rabbit() { return *Object("Rabbit").GetComponent<game::RabbitManager>(); }
    engine::Animator& Body() { return *Object("Anim").GetComponent<engine::Animator>(); }

    // What one watch saw: the distinct actions, so repeats collapse, and the number of walk or
    // stand decisions.
    struct Life {
        std::set<std::string> actions;
        int decisions = 0;
    };
    // Runs the scene and checks its rhythm: every decision and action comes after 3 s of rest,
    // every action after 3 to 5 walk/stand decisions, every walk faces its target.
    Life Watch(float seconds) {
        Life life;
        // Starts at zero, so the first action seen must also follow three decisions seen here;
        // call Watch soon after a scene load, before the pet has decided anything.
        int sinceAction = 0;
        double restStart = -1e9;  // the first rest began before the watch
        bool walking = Rabbit().isWalking();
        int moves = Rabbit().actionCount();
        // Starts at the present end of the log, so actions logged before the watch are not
        // counted.
        size_t logSeen = t.app.logLines().size();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Taken before the frame runs, because a walk that starts in the frame may already
            // have moved the pet by the time its facing is checked.
            const engine::Vec2 before = Rabbit().transform().position();
            t.app.Frame();
            game::RabbitManager& rabbit = Rabbit();
            const double now = t.runtime().time().time();
            bool acted = false;
            for (; logSeen < t.app.logLines().size(); ++logSeen) {
                const platform::headless::LogLine& line = t.app.logLines()[logSeen];
                if (line.item != game::log_items::kPetAnimation.id) continue;
                acted = true;
                life.actions.insert(line.arguments.at(0));
                // Checked before the reset below: after an action, the next one is due at the
                // third, fourth or fifth decision.
                EXPECT_GE(sinceAction, 3) << "at " << now;
                EXPECT_LE(sinceAction, 5) << "at " << now;
                sinceAction = 0;
            }
            // A decision shows only as the count rising by exactly one within a frame; any other
            // change is not taken for one.
            const bool decided = rabbit.actionCount() == moves + 1;
            if (decided) {
                ++sinceAction;
                ++life.decisions;
            }
            if (acted || decided) {
                // The millisecond of slack covers rounding in the summed frame times.
                EXPECT_GE(now - restStart, game::RabbitManager::kRestSeconds - 0.001) << "at " << now;
                // A new rest is timed from here; if a walk was chosen, the line for the walk's end
                // moves the start on, so walking time never counts as rest.
                restStart = now;
            }
            if (rabbit.isWalking() && !walking) {
                EXPECT_EQ(rabbit.transform().localScale.x, rabbit.TargetPos.x > before.x ? 1 : -1);
            }
            if (!rabbit.isWalking() && walking) restStart = now;
            walking = rabbit.isWalking();
            moves = rabbit.actionCount();
        }
        return life;
    }
};

TEST_F(PetTest, RestsWalksStandsAndActsByChapter) {
    struct Case {
        int chapter;
        int storyIndex;
        std::set<std::string> actions;
    };
    Open(Record(0, 0, 0));
    for (const Case& c : {Case{0, 0, {"ch1"}}, Case{3, 17, {"ch1", "ch2", "ch3", "ch4"}}}) {
        SCOPED_TRACE(c.chapter);
        Become(c.chapter, c.storyIndex);
        const Life life = Watch(600);
        EXPECT_EQ(life.actions, c.actions);
        // 600 s with more than 60 decisions means under 10 s for each on average, rests and walks
        // included.
        EXPECT_GT(life.decisions, 60);
    }
}

TEST_F(PetTest, AWellPetsWalkAndStandStartFromPicturesDecodedAhead) {
    Open(Record(0, 0, 0));
    const auto& asked = t.app.platform().decodedAhead;
    for (const char* first : {"Run_00", "stand_00"}) EXPECT_NE(std::find(asked.begin(), asked.end(), first), asked.end()) << first;
}

TEST_F(PetTest, SickFromStoryIndex22StaysStill) {
    // Story index 21 is the last one before the sickness, so the two records test both sides of
    // the boundary.
    Open(Record(3, 21, 0));
    EXPECT_TRUE(Rabbit().enabled());

    Become(3, 22);
    game::RabbitManager& rabbit = Rabbit();
    EXPECT_FALSE(rabbit.enabled());
    EXPECT_EQ(rabbit.currentAnim, "sick");
    EXPECT_EQ(Object("Anim").transform().parent(), &Object("RabbitArea").transform()) << "the body is detached";
    EXPECT_TRUE(Shown("TakePhoto_Btn"));
    // The body no longer hangs under the rabbit, so its own position is compared; 20 s would hold
    // several 3 s rests if the cycle still ran.
    const engine::Vec2 where = Object("Anim").transform().position();
    t.app.RunSeconds(20);
    EXPECT_EQ(Body().currentState(), "sick");
    EXPECT_EQ(Object("Anim").transform().position(), where);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(Shown("ActionBtn_" + std::to_string(i)));
        EXPECT_FALSE(ButtonOf("ActionBtn_" + std::to_string(i)).interactable);
    }

    // A photo is remembered as a stored 1 under the animation's name, the same way as "Run" in the
    // photo test; the reload makes the scene read it.
    t.prefs.SetInt("sick", 1);
    Reload();
    EXPECT_FALSE(Shown("TakePhoto_Btn")) << "the sick pet was photographed already";
}

TEST_F(PetTest, ActionMenuOffersTheChaptersActions) {
    Open(Record(0, 0, 0));
    for (int chapter : {0, 1, 2, 3, 4}) {
        // Gives story indexes 0, 6, 12 and 18, all below the sick state, and then 23 for chapter
        // 4, where the buttons show but cannot be pressed.
        Become(chapter, chapter == 4 ? 23 : chapter * 6);
        for (int i = 1; i <= 4; ++i) {
            const std::string name = "ActionBtn_" + std::to_string(i);
            EXPECT_EQ(Shown(name), i <= chapter + 1) << name << " at chapter " << chapter;
            if (Shown(name)) {
                EXPECT_EQ(ButtonOf(name).interactable, chapter < 4);
            }
        }
    }
}

TEST_F(PetTest, APageOpenedDuringAWalkLeavesThePetStandingWhenItCloses) {
    Open(Record(0, 1, 0));
    while (!Rabbit().isWalking()) t.app.Frame();
    t.app.RunFrames(3);
    Press("DiaryBtn");
    Press("DiaryPage_Close");
    const engine::Vec2 where = Rabbit().transform().position();
    EXPECT_FALSE(Rabbit().isWalking());
    EXPECT_EQ(Rabbit().currentAnim, "Idle");
    EXPECT_EQ(Body().currentState(), "Idle") << "not the running pose on the spot";
    // One second is shorter than the 3 s rest, so no new decision can move the pet meanwhile.
    t.app.RunSeconds(1);
    EXPECT_EQ(Rabbit().transform().position(), where);
}

TEST_F(PetTest, EveryActionLastsLongEnoughToBeSeen) {
    Open(Record(0, 0, 0));
    for (const char* action : {"ch1", "ch2", "ch3", "ch4"}) {
        const auto* clip = Body().controller->ClipOf(action);
        ASSERT_NE(clip, nullptr) << action;
        EXPECT_GE(clip->Length(), 1.5f) << action;
    }
}

TEST_F(PetTest, MenuActionStopsAWalkWhereThePetStands) {
    // The second action needs chapter 1, since chapter 0 shows only the first button.
    Open(Record(1, 6, 0));
    while (!Rabbit().isWalking()) t.app.Frame();
    t.app.RunFrames(5);
    const int moves = Rabbit().actionCount();
    Press("ActionBtn_2");
    const engine::Vec2 where = Rabbit().transform().position();
    EXPECT_FALSE(Rabbit().isWalking());
    EXPECT_EQ(Rabbit().currentAnim, "ch2");
    EXPECT_EQ(Body().currentState(), "ch2");
    EXPECT_EQ(Rabbit().actionCount(), moves);
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kPetAnimation, "ch2"));
    // Press has already run 12 frames, 0.2 s, so this ends about 2.7 s after the action, still
    // inside the 3 s rest.
    t.app.RunSeconds(2.5f);
    EXPECT_EQ(Rabbit().transform().position(), where) << "the next decision comes 3 s after the action";
    EXPECT_EQ(Rabbit().currentAnim, "ch2");
}

TEST_F(PetTest, EachAnimationCanBePhotographedOnceWithAFlash) {
    Open(Record(0, 0, 0));
    while (Rabbit().currentAnim != "Run") t.app.Frame();
    ASSERT_TRUE(Shown("TakePhoto_Btn"));
    // Drops the effects started so far, so the next call returns only what the photo plays.
    Effects();
    // Pressed directly, because this fixture's Press would run 12 more frames and the flash is
    // read at its very start.
    ASSERT_TRUE(t.app.PressButton(Object("TakePhoto_Btn")));
    EXPECT_EQ(t.prefs.GetInt("Run"), 1);
    EXPECT_FALSE(Shown("TakePhoto_Btn"));
    EXPECT_EQ(Effects(), Names{"TalkPhoto"});
    auto& flash = *Object("Flash_Anim").GetComponent<game::FlashAnim>();
    EXPECT_TRUE(flash.enabled());
    EXPECT_GT(ImageOf("Flash_Anim").color.a, 0.9f);

    // The next state change shows the button only for an animation without a photo.
    while (Rabbit().currentAnim == "Run") t.app.Frame();
    EXPECT_EQ(Rabbit().currentAnim, "Idle");
    EXPECT_TRUE(Shown("TakePhoto_Btn"));
    EXPECT_FALSE(flash.enabled());
    EXPECT_EQ(ImageOf("Flash_Anim").color.a, 0);
    while (Rabbit().currentAnim != "Run") t.app.Frame();
    EXPECT_FALSE(Shown("TakePhoto_Btn"));
}

TEST(FlashAnimTest, FadesOutIn1OverSpeedSecondsAndRestartsOpaque) {
    for (float speed : {2.0f, 0.5f}) {
        testing_support::TestApp t;
        auto& object = t.runtime().CreateObject("Flash");
        auto& image = object.AddComponent<engine::Image>();
        auto& flash = object.AddComponent<game::FlashAnim>();
        flash.Img = &image;
        flash.speed = speed;
        flash.SetEnabled(false);
        flash.SetFlish();
        // At 60 frames a second, speed 2 fades in 30 frames and speed 0.5 in 120.
        const int frames = static_cast<int>(std::lround(60 / speed));
        t.app.RunFrames(frames / 2);
        EXPECT_NEAR(image.color.a, 0.5f, 0.02f);
        flash.SetFlish();
        EXPECT_EQ(image.color, engine::Color::White()) << "a second photo restarts the flash";
        // One frame short of the full fade it must still be on, and two frames later off; for
        // speed 2 that is frames 29 and 31, which leaves room for rounding.
        t.app.RunFrames(frames - 1);
        EXPECT_TRUE(flash.enabled());
        t.app.RunFrames(2);
        EXPECT_FALSE(flash.enabled());
        EXPECT_EQ(image.color.a, 0);
    }
}

}  // namespace
}  // namespace main_scene
