// The debug console: double tap and two-finger toggles, the frame-rate readout, collecting log
// lines from every thread and "Clear Console".
#include <gtest/gtest.h>

#include <thread>

#include "game/diagnostics/Log_Quorl.h"
#include "tests/support/BuildNeeds.h"
#include "tests/support/TestApp.h"

namespace {

using game::Log_Quorl;

struct ConsoleTest : ::testing::Test {
    testing_support::TestApp t;
    Log_Quorl& console = t.runtime().CreateObject("Log_Quorl").AddComponent<Log_Quorl>();

    void SetUp() override { t.app.RunFrames(30); }
    // Two presses `gap` seconds apart (whole frames of 1/60 s).
    void TapTwice(float gap) {
        t.app.Tap({360, 300});
        // The 2 allows for the frames of the tap itself, and 0.5 rounds to the nearest frame: 0.2
        // s is 12 frames, so 10 run in between. A gap under two frames would make the count
        // negative.
        t.app.RunFrames(static_cast<int>(gap * 60 + 0.5f) - 2);
        t.app.Tap({360, 300});
    }
    // Null when the gui holds no button, so after showing the console a frame must run before the
    // result is used.
    const engine::GuiItem* GuiButton() {
        for (const auto& item : t.runtime().gui().items())
            if (item.kind == engine::GuiItem::Kind::Button) return &item;
        return nullptr;
    }
};

TEST_F(ConsoleTest, QuickDoubleTapOrTwoFingersToggle) {
    TapTwice(0.2f);
    EXPECT_FALSE(console.isShowingLogConsole);
    // Half a second of rest keeps the last press of the slow pair from counting as the first of
    // the next pair.
    t.app.RunFrames(30);
    TapTwice(0.1f);
    EXPECT_TRUE(console.isShowingLogConsole);
    ASSERT_NE(GuiButton(), nullptr);
    EXPECT_EQ(GuiButton()->text, "Clear Console");

    t.app.RunFrames(30);
    // Both pointers stay down for the two frames below, so the first frame hides the console and
    // the second shows it again.
    t.app.PointerDown({100, 100}, 1);
    t.app.PointerDown({200, 100}, 2);
    t.app.Frame();
    EXPECT_FALSE(console.isShowingLogConsole) << "two fingers flip it on every frame they rest";
    t.app.Frame();
    EXPECT_TRUE(console.isShowingLogConsole);
}

TEST_F(ConsoleTest, ReadoutOnlyWhileShownFirstAtOnceThenEveryHalfSecond) {
    EXPECT_EQ(console.readout(), "") << "nothing is measured while hidden";
    console.isShowingLogConsole = true;
    t.app.Frame(0.25f);  // frame times that add up exactly
    EXPECT_EQ(console.readout(), "FPS: 4.00") << "the first readout comes on the first shown frame";
    // Seven frames make 0.4375 s, short of the half second; the eighth reaches 0.5 s and gives 8 /
    // 0.5 = 16. The 0.25 s frame is not part of it, or the average would be 9 / 0.75 = 12.
    t.app.RunFrames(7, 0.0625f);
    EXPECT_EQ(console.readout(), "FPS: 4.00");
    t.app.Frame(0.0625f);
    EXPECT_EQ(console.readout(), "FPS: 16.00") << "0.5 s later, the average since the last readout";
    t.app.RunFrames(61);
    EXPECT_EQ(console.readout(), "FPS: 60.00");
    EXPECT_EQ(Log_Quorl::ReadoutColor(console.framesPerSecond()), (engine::Color{0, 1, 0, 1}));

    struct Case {
        float fps;
        engine::Color color;
    };
    // 30 still counts as green and 10 still as yellow.
    for (const Case& c : {Case{60, {0, 1, 0, 1}}, Case{30, {0, 1, 0, 1}}, Case{20, {1, 0.92156863f, 0.015686275f, 1}},
                          Case{10, {1, 0.92156863f, 0.015686275f, 1}}, Case{5, {1, 0, 0, 1}}})
        EXPECT_EQ(Log_Quorl::ReadoutColor(c.fps), c.color) << c.fps;
}

TEST_F(ConsoleTest, CollectsEveryThreadsLinesAndClears) {
    BUNNYTAP_NEEDS(threads);
    t.runtime().log().Debug("寵物：兔兔");
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([this] {
            for (int i = 0; i < 50; ++i) t.runtime().log().Error("x");
        });
    for (auto& writer : writers) writer.join();
    const std::string text = console.logText();
    EXPECT_EQ(text.rfind("寵物：兔兔  \n", 0), 0u);
    // Each line is the letter, two spaces and a newline, 4 bytes, and 4 threads write 50 each. The
    // order between threads is free, so the size is what shows that no line was lost.
    EXPECT_EQ(text.size(), std::string("寵物：兔兔  \n").size() + 200 * 4);

    console.isShowingLogConsole = true;
    t.app.Frame();
    t.app.Tap(GuiButton()->rect.Center());
    EXPECT_EQ(console.logText(), "");
    t.runtime().log().Debug("a");
    t.runtime().log().Debug("b");
    EXPECT_EQ(console.logText(), "a  \nb  \n");
    t.app.Frame();
    bool drawn = false;
    for (const auto& command : t.app.drawList().commands) drawn = drawn || command.text == "b  ";
    EXPECT_TRUE(drawn) << "each message on its own line";
}

}  // namespace
