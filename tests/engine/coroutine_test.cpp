/*
 * Runs component sequences in the headless app and checks when they resume. A sequence runs to its
 * first wait inside StartCoroutine and then goes on as frames of 1/60 s pass. The components
 * record their steps or count their runs, so a test can tell how far a sequence got.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/EngineLogItems.h"
#include "tests/support/TestApp.h"

using engine::NextFrame;
using engine::Task;
using engine::WaitForSeconds;
using engine::WaitUntil;

namespace {

struct Sequencer : engine::Component {
    std::vector<std::string> steps;
    bool flag = false;

    Task Inner() {
        steps.push_back("inner-begin");
        co_await NextFrame{};
        steps.push_back("inner-end");
    }
    Task Outer() {
        steps.push_back("begin");
        co_await WaitForSeconds{0.5f};
        steps.push_back("after-wait");
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("after-until");
        co_await Inner();
        steps.push_back("end");
    }
};

struct CoroutineTest : ::testing::Test {
    testing_support::TestApp t;
    engine::GameObject& object = t.runtime().CreateObject("seq");
    Sequencer& seq = object.AddComponent<Sequencer>();
};

TEST_F(CoroutineTest, WaitsForSecondsConditionAndNestedSequence) {
    seq.StartCoroutine(seq.Outer());
    EXPECT_EQ(seq.steps, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    // 0.5 s is 30 frames, so 29 are too few and two more carry it past the wait.
    t.app.RunFrames(29);
    EXPECT_EQ(seq.steps.size(), 1u);
    t.app.RunFrames(2);
    EXPECT_EQ(seq.steps.back(), "after-wait");
    t.app.RunFrames(3);
    EXPECT_EQ(seq.steps.back(), "after-wait");
    seq.flag = true;
    // One frame passes the condition, starts Inner and runs it to its own wait; the next ends
    // Inner and resumes Outer at once.
    t.app.Frame();
    EXPECT_EQ(seq.steps, (std::vector<std::string>{"begin", "after-wait", "after-until", "inner-begin"}));
    t.app.Frame();
    EXPECT_EQ(seq.steps.back(), "end");
}

TEST_F(CoroutineTest, TimeScaleSlowsWaits) {
    t.runtime().time().timeScale = 0.5f;
    seq.StartCoroutine(seq.Outer());
    // At half speed the 0.5 s wait takes 60 frames: 40 are 0.33 s of scaled time, 70 are 0.58 s.
    t.app.RunFrames(40);
    EXPECT_EQ(seq.steps.size(), 1u);
    t.app.RunFrames(30);
    EXPECT_EQ(seq.steps.back(), "after-wait");
}

TEST_F(CoroutineTest, DeactivationStopsButDisablingDoesNot) {
    seq.StartCoroutine(seq.Outer());
    seq.SetEnabled(false);
    t.app.RunSeconds(1);
    EXPECT_EQ(seq.steps.back(), "after-wait");
    object.SetActive(false);
    // Set while inactive, so a sequence that survived would show after-until once the object is
    // active again.
    seq.flag = true;
    object.SetActive(true);
    t.app.RunSeconds(1);
    EXPECT_EQ(seq.steps.back(), "after-wait");
}

TEST_F(CoroutineTest, SequenceMayStopItselfAndStartAnother) {
    struct Restarter : engine::Component {
        int runs = 0;
        Task Run() {
            ++runs;
            co_await NextFrame{};
            if (runs < 3) {
                // Stops the sequence that is running this line, whose body still goes on to start
                // the next. Runs 1, 2 and 3 follow a frame apart, and the third finds the limit
                // reached.
                StopAllCoroutines();
                StartCoroutine(Run());
            }
        }
    };
    auto& r = t.runtime().CreateObject("r").AddComponent<Restarter>();
    r.StartCoroutine(r.Run());
    t.app.RunFrames(5);
    EXPECT_EQ(r.runs, 3);
}

TEST_F(CoroutineTest, ExceptionStopsOnlyItsSequenceAndIsLoggedWithTheObjectName) {
    struct Thrower : engine::Component {
        std::vector<std::string> steps;
        Task Fails(bool atOnce) {
            // Thrown before any wait, so it arises while StartCoroutine is still running and must
            // not reach its caller.
            if (atOnce) throw std::runtime_error("at once");
            co_await NextFrame{};
            throw std::runtime_error("later");
        }
        Task Outer() {
            // The child's failure ends this sequence too, so the line after it is never reached.
            co_await Fails(false);
            steps.push_back("after the failed child");
        }
        Task Ticks() {
            for (;;) {
                steps.push_back("tick");
                co_await NextFrame{};
            }
        }
    };
    auto& thrower = t.runtime().CreateObject("Thrower_Obj").AddComponent<Thrower>();
    EXPECT_NO_THROW(thrower.StartCoroutine(thrower.Fails(true)));
    EXPECT_TRUE(t.app.HasLogItem(engine::log_items::kSequenceStopped, "Thrower_Obj", "at once"));
    thrower.StartCoroutine(thrower.Outer());
    thrower.StartCoroutine(thrower.Ticks());
    EXPECT_NO_THROW(t.app.RunFrames(3));
    EXPECT_TRUE(t.app.HasLogItem(engine::log_items::kSequenceStopped, "Thrower_Obj", "later"));
    EXPECT_EQ(std::count(thrower.steps.begin(), thrower.steps.end(), "after the failed child"), 0);
    // One tick at the start and one in each of the three frames.
    EXPECT_EQ(std::count(thrower.steps.begin(), thrower.steps.end(), "tick"), 4) << "the other sequence goes on";
}

}  // namespace
