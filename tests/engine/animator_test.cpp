/*
 * Plays the rabbit's animation graph and loads hand-written controller files, frame by frame in a
 * headless app. The fixture puts an Animator beside a SpriteRenderer; a test sets a trigger, runs
 * frames, then reads the state, the frame index and the sprite that reached the renderer. A frame
 * must run before a trigger takes effect. The controller tests write JSON to a temporary folder,
 * load it and compare what survived with the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestApp.h"

namespace {

struct AnimatorTest : ::testing::Test {
    testing_support::TestApp t;
    engine::GameObject& pet = t.runtime().CreateObject("Pet");
    engine::SpriteRenderer& body = pet.AddComponent<engine::SpriteRenderer>();
    // Runs while the fixture is being built, before ended exists. The callback only stores this,
    // which works as long as no clip ends during construction; t and pet must stay above it.
    engine::Animator& animator = Attach();
    std::vector<std::string> ended;

    engine::Animator& Attach() {
        engine::Runtime::BuildScope scope(t.runtime());
        auto& added = pet.AddComponent<engine::Animator>();
        added.controller = engine::LoadAnimatorController(t.runtime().resources(), "Animation/Rabbit", t.runtime().log());
        added.onClipEnd = [this](const std::string& state) { ended.push_back(state); };
        return added;
    }
    std::string Frame() const { return body.sprite ? body.sprite->name : ""; }
};

TEST_F(AnimatorTest, RabbitGraphEntersEveryAnimationByItsTrigger) {
    ASSERT_TRUE(animator.controller);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(Frame(), "Idle_00");
    // Each state is entered from the one before it, so stand is reached from Run and not from
    // Idle. One frame per step gives a clip such as ch1 no time to end by itself.
    for (const char* name : {"Run", "stand", "ch1", "ch2", "ch3", "ch4", "sick", "Idle"}) {
        animator.SetTrigger(name);
        t.app.Frame();
        EXPECT_EQ(animator.currentState(), name);
        EXPECT_FALSE(animator.IsTriggerSet(name)) << "the transition consumes its trigger";
        EXPECT_EQ(Frame(), std::string(name) + "_00");
    }
}

TEST_F(AnimatorTest, EnteringAStateAsksForItsClipsLaterFramesAheadAndAStateToComeForItsFirst) {
    auto& asked = t.app.platform().decodedAhead;
    asked.clear();
    animator.DecodeFirstFrameAhead("stand");
    EXPECT_EQ(asked, std::vector<std::string>{"stand_00"});
    asked.clear();
    animator.SetTrigger("Run");
    t.app.Frame();
    // Run has six frames and Run_00 is shown on entry, so only 01 to 05 are asked for, in playing
    // order and once each.
    EXPECT_EQ(asked, (std::vector<std::string>{"Run_01", "Run_02", "Run_03", "Run_04", "Run_05"}));
}

TEST_F(AnimatorTest, LoopingClipsCycleAtTheirRate) {
    animator.SetTrigger("Run");  // 12 frames a second, 6 frames
    t.app.Frame();
    t.app.RunFrames(15);  // 0.25 s
    EXPECT_EQ(animator.currentFrame(), 3);
    t.app.RunFrames(30);  // 0.75 s: frame 9 wraps to 3
    EXPECT_EQ(animator.currentFrame(), 3);
    // A wrap from the last frame to the first is not reported as an end.
    EXPECT_TRUE(ended.empty());
}

TEST_F(AnimatorTest, ActionEndsOnceThenReturnsToIdle) {
    animator.SetTrigger("ch1");  // 5 frames a second, 8 frames, no loop: 1.6 s
    t.app.Frame();
    // 95 / 60 s x 5 = 7.9, so the last index, 7, still shows; two more frames give 97 / 60 x 5 =
    // 8.1, past the eighth frame, and the clip ends.
    t.app.RunFrames(95);
    EXPECT_EQ(animator.currentState(), "ch1");
    EXPECT_EQ(Frame(), "ch1_07");
    t.app.RunFrames(2);
    EXPECT_EQ(ended, std::vector<std::string>{"ch1"});
    EXPECT_EQ(animator.currentState(), "Idle");
    t.app.RunFrames(120);
    EXPECT_EQ(ended.size(), 1u) << "the idle loop never ends";
}

TEST_F(AnimatorTest, ResetTriggerCancelsAndSelfTransitionRestarts) {
    animator.SetTrigger("Run");
    animator.ResetTrigger("Run");
    t.app.Frame();
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.SetTrigger("ch2");
    // Lets the clip play for a while first; straight after entry the index would be 0 with or
    // without a restart.
    t.app.RunFrames(20);
    animator.SetTrigger("ch2");
    t.app.Frame();
    EXPECT_EQ(animator.currentState(), "ch2");
    EXPECT_EQ(animator.currentFrame(), 0) << "setting the trigger of the playing state starts it over";
}

// Makes the parent folders first, since a stream does not create them. The temporary stream closes
// at the end of its statement, so the file is complete before an app reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(AnimatorControllerTest, BadContentIsLoggedWithTheFileAndTheRestLoads) {
    testing_support::TempDirectory content;
    Write(content / "Animation/Bad.json", "{\"clips\": ");
    // Clip a lacks its image and is reported, yet state A stays. Clip b has a rate of 0 and is
    // refused, which takes out state B and then transition 1, which leads to B. Transition 2 has
    // neither a trigger nor atEnd. The unknown entry falls back to A.
    Write(content / "Animation/Partial.json", R"({
        "clips": {"a": {"fps": 4, "frames": ["Image/none"]}, "b": {"fps": 0, "frames": []}},
        "entry": "nowhere",
        "states": {"A": "a", "B": "b"},
        "transitions": [{"from": "any", "to": "A", "trigger": "go"}, {"from": "A", "to": "B", "atEnd": true},
                        {"from": "A", "to": "A"}]})");
    testing_support::TestApp t(content.path());
    auto& log = t.runtime().log();
    auto& resources = t.runtime().resources();

    EXPECT_EQ(engine::LoadAnimatorController(resources, "Animation/Missing", log), nullptr);
    EXPECT_EQ(engine::LoadAnimatorController(resources, "Animation/Bad", log), nullptr);
    auto partial = engine::LoadAnimatorController(resources, "Animation/Partial", log);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->states.size(), 1u) << "state B plays a clip that was refused";
    EXPECT_EQ(partial->transitions.size(), 1u);
    EXPECT_EQ(partial->entry, "A");

    std::vector<std::string> errors;
    for (const auto& line : t.app.logLines()) errors.push_back(line.text);
    const std::vector<std::string> starts{"Animation/Missing.json: ", "Animation/Bad.json: ", "Animation/Partial.json: clip a",
                                          "Animation/Partial.json: clip b", "Animation/Partial.json: state B",
                                          "Animation/Partial.json: transition 1", "Animation/Partial.json: transition 2",
                                          "Animation/Partial.json: entry"};
    ASSERT_EQ(errors.size(), starts.size());
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(errors[i].rfind(starts[i], 0), 0u) << errors[i];
}

TEST(AnimatorControllerTest, ValueOfTheWrongKindOrRangeLosesOnlyItsEntry) {
    struct Case {
        const char* clip;
        const char* transition;
        const char* reported;
    };
    // 1e300 fits a double but not a float, so it is out of range; 1e-60 is positive as a double
    // but rounds to 0 as a float, so it is reported as not positive.
    const Case cases[] = {
        {R"({"fps": 1e300, "frames": []})", nullptr, "clip bad: member \"fps\": 1e+300 is out of range"},
        {R"({"fps": -3, "frames": []})", nullptr, "clip bad: needs a positive \"fps\""},
        {R"({"fps": 0, "frames": []})", nullptr, "clip bad: needs a positive \"fps\""},
        {R"({"fps": 1e-60, "frames": []})", nullptr, "clip bad: needs a positive \"fps\""},
        {R"({"fps": "6", "frames": []})", nullptr, "clip bad: member \"fps\": type must be number"},
        {R"({"fps": 6, "loop": 1, "frames": []})", nullptr, "clip bad: member \"loop\": type must be boolean"},
        {R"({"fps": 6, "frames": []})", R"({"from": "A", "to": "A", "atEnd": 1})",
         "transition 1: member \"atEnd\": type must be boolean"},
        {R"({"fps": 6, "frames": []})", R"({"from": "A", "to": 7, "trigger": "go"})",
         "transition 1: member \"to\": type must be string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + (c.transition ? c.transition : ""));
        testing_support::TempDirectory content;
        Write(content / "Animation/Mixed.json",
              std::string(R"({"clips": {"a": {"fps": 4.5, "frames": []}, "bad": )") + c.clip +
                  R"(}, "entry": "A", "states": {"A": "a"}, "transitions": [{"from": "any", "to": "A", "trigger": "go"})" +
                  (c.transition ? std::string(", ") + c.transition : "") + "]}");
        testing_support::TestApp t(content.path());
        auto mixed = engine::LoadAnimatorController(t.runtime().resources(), "Animation/Mixed", t.runtime().log());
        ASSERT_TRUE(mixed);
        EXPECT_FLOAT_EQ(mixed->clips.at("a").fps, 4.5f);
        // One either way: a clip case lists only the good transition, a transition case lists two
        // and loses the second, index 1.
        EXPECT_EQ(mixed->transitions.size(), 1u);
        EXPECT_EQ(mixed->clips.contains("bad"), c.transition != nullptr);
        ASSERT_EQ(t.app.logLines().size(), 1u);
        EXPECT_EQ(t.app.logLines()[0].text.rfind(std::string("Animation/Mixed.json: ") + c.reported, 0), 0u)
            << t.app.logLines()[0].text;
    }
}

}  // namespace
