// The script format: every step, and a clear message with the line number for a bad line.
#include <gtest/gtest.h>

#include "app/script/Script.h"

namespace {

using script::ParseScript;
using script::Step;

TEST(ScriptParse, ReadsEveryKindOfStep) {
    // Twenty lines give 18 steps, since the comment and the blank line make none. The carriage
    // return, the leading spaces and the text with a space inside must not disturb the steps they
    // belong to.
    auto parsed = ParseScript(
        "# a comment\n"
        "frames 30\n"
        "frames 2 0.5\r\n"
        "\n"
        "  tap 360 1100.5\n"
        "press Start Button\n"
        "type 小兔 子\n"
        "key Return\n"
        "wait-scene Main\n"
        "wait-scene Story 90\n"
        "dump-store\n"
        "dump-ui ui.json\n"
        "screenshot out.png\n"
        "compose ㄇㄧㄥˊ\n"
        "compose\n"
        "away\n"
        "back\n"
        "down 100 200\n"
        "up\n"
        "fingers 5 360 900\n");
    // Stops the test here if parsing failed, because the checks below index into the steps.
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    const auto& s = parsed.steps;
    ASSERT_EQ(s.size(), 18u);
    EXPECT_EQ(s[0].kind, Step::Kind::Frames);
    EXPECT_EQ(s[0].frames, 30);
    // Without a second number a frames step takes the fixed frame time; the next step gives its
    // own, 0.5.
    EXPECT_FLOAT_EQ(s[0].frameTime, engine::kFixedFrameTime);
    EXPECT_EQ(s[0].line, 2);
    EXPECT_FLOAT_EQ(s[1].frameTime, 0.5f);
    EXPECT_EQ(s[2].kind, Step::Kind::TapPoint);
    EXPECT_FLOAT_EQ(s[2].point.y, 1100.5f);
    EXPECT_EQ(s[2].line, 5);
    // The rest of the line is one argument, so names and texts may hold spaces.
    EXPECT_EQ(s[3].text, "Start Button");
    EXPECT_EQ(s[4].text, "小兔 子");
    EXPECT_EQ(s[5].key, engine::Key::Return);
    // For wait-scene the frames field holds the limit, with a default when none is given; for
    // fingers it holds their number.
    EXPECT_EQ(s[6].frames, script::kDefaultWaitFrames);
    EXPECT_EQ(s[7].text, "Story");
    EXPECT_EQ(s[7].frames, 90);
    EXPECT_EQ(s[8].kind, Step::Kind::DumpStore);
    // An empty text stands for a dump without a file name.
    EXPECT_EQ(s[8].text, "");
    EXPECT_EQ(s[9].text, "ui.json");
    EXPECT_EQ(s[10].kind, Step::Kind::Screenshot);
    EXPECT_EQ(s[11].kind, Step::Kind::Compose);
    EXPECT_EQ(s[11].text, "ㄇㄧㄥˊ");
    EXPECT_EQ(s[12].text, "") << "a bare compose ends the composition";
    EXPECT_EQ(s[13].kind, Step::Kind::Away);
    EXPECT_EQ(s[14].kind, Step::Kind::Back);
    EXPECT_EQ(s[15].kind, Step::Kind::Down);
    EXPECT_FLOAT_EQ(s[15].point.x, 100);
    EXPECT_EQ(s[16].kind, Step::Kind::Up);
    EXPECT_EQ(s[17].kind, Step::Kind::Fingers);
    EXPECT_EQ(s[17].frames, 5);
    EXPECT_FLOAT_EQ(s[17].point.y, 900);
}

struct BadLine {
    const char* script;
    int line;
    const char* message;
};

TEST(ScriptParse, StopsAtTheFirstBadLineWithItsNumber) {
    // The line number must be that of the bad line itself: 2 after a good first line, 3 after a
    // comment and a blank line. Several cases have a valid start and fail on what follows, such as
    // 2x or a third argument to frames, so a number must be read to its end and extra words
    // refused.
    const BadLine cases[] = {
        {"jump 3\n", 1, "unknown step \"jump\""},
        {"frames 1\nframes\n", 2, "expected: frames N"},
        {"frames 0\n", 1, "1 or more"},
        {"frames 10 -1\n", 1, "frame time"},
        {"frames 2x\n", 1, "got \"2x\""},
        {"frames 1 0.1 7\n", 1, "too many"},
        {"tap 10\n", 1, "tap X Y"},
        {"tap ten 20\n", 1, "two numbers"},
        {"press\n", 1, "press NAME"},
        {"type\n", 1, "type TEXT"},
        {"key Enter\n", 1, "unknown key \"Enter\""},
        {"wait-scene\n", 1, "wait-scene NAME"},
        {"wait-scene Main soon\n", 1, "frame limit"},
        {"dump-ui a b\n", 1, "too many"},
        {"# fine\n\nscreenshot\n", 3, "screenshot FILE"},
        {"away now\n", 1, "takes no arguments"},
        {"down 10\n", 1, "down X Y"},
        {"up 10 20\n", 1, "expected: up"},
        {"fingers 6 1 1\n", 1, "from 1 to 5"},
        {"fingers 2 1\n", 1, "fingers N X Y"},
        {"fingers 2 a 1\n", 1, "two numbers"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseScript(c.script);
        ASSERT_TRUE(parsed.error) << c.script;
        EXPECT_EQ(parsed.error->line, c.line) << c.script;
        EXPECT_NE(parsed.error->message.find(c.message), std::string::npos) << c.script << " -> " << parsed.error->message;
        // Good lines before the bad one are dropped as well: frames 1 followed by a bare frames
        // gives no steps, so a caller cannot play half a script.
        EXPECT_TRUE(parsed.steps.empty());
    }
}

}  // namespace
