/*
 * Checks where text is broken into lines, using the fixed character widths of the headless
 * platform so that each break can be worked out by hand. Most tests go through a helper that wraps
 * at size 10 and keeps only the text of the lines; the last one looks at the byte ranges too.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

std::vector<std::string> Wrap(const std::string& text, float width) {
    platform::headless::HeadlessPlatform metrics;
    std::vector<std::string> lines;
    for (auto& line : engine::WrapText(metrics, text, 10, width)) lines.push_back(line.text);
    return lines;
}

using Lines = std::vector<std::string>;

struct Case {
    const char* text;
    Lines lines;
    const char* why;
};

TEST(TextLayout, WrapsChineseAnywhereLatinAtWordsAndHonoursNewlines) {
    EXPECT_EQ(Wrap("今天天氣很好", 40), (Lines{"今天天氣", "很好"}));
    // "hello big" takes 9 * 5 = 45 of the 50; with " world" it would need 75.
    EXPECT_EQ(Wrap("hello big world", 50), (Lines{"hello big", "world"}));
    EXPECT_EQ(Wrap("第一行\n第二行", 100), (Lines{"第一行", "第二行"}));
    EXPECT_EQ(Wrap("abcdefghijkl", 30), (Lines{"abcdef", "ghijkl"})) << "a word longer than the line breaks";
    // Empty text still gives one line, so callers find a line to work with.
    EXPECT_EQ(Wrap("", 30), (Lines{""}));
}

// In the first case four characters fill the line and the comma would open the next, so the
// character before it moves down as well.
TEST(TextLayout, ChineseLineBreakingPullsACharacterDownRatherThanStartALineWithAMark) {
    // Headless metrics at size 10: 10 per Chinese character, 5 per Latin one; 4 characters a line.
    const Case cases[] = {
        {"今天天氣，很好", {"今天天", "氣，很好"}, "a comma never starts a line"},
        {"今天天氣。", {"今天天", "氣。"}, "a stop at the margin takes its character along"},
        {"今天天氣,很好", {"今天天", "氣,很好"}, "half-width marks too"},
        {"我說：「你好」", {"我說：", "「你好」"}, "an opening mark never ends a line"},
        {"他說「好」。再見", {"他說", "「好」。", "再見"}, "a closing run moves down whole, with its opening mark"},
        {"好好好好……", {"好好好", "好……"}, "an ellipsis stays with its character"},
        {"好好好好——好", {"好好好", "好——好"}, "a dash stays with its character"},
        {"。。。。。。", {"。。。。。", "。"}, "marks alone: one hangs, then the line breaks anyway"},
        {"「「「「「", {"「「「「", "「"}, "opening marks alone break where they must"},
    };
    for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, 40), c.lines) << c.why << ": " << c.text;
}

// In the first case eight characters fit, leaving one and its stop. The stop does not count as
// company, so the eighth moves down and the lines hold seven and two.
TEST(TextLayout, AParagraphNeverEndsWithOneCharacterAloneWhenTheLineAboveCanSpareOne) {
    // 8 characters a line at width 80.
    const Case cases[] = {
        {"一二三四五六七八九。", {"一二三四五六七", "八九。"}, "a character moves down to keep the last one company"},
        {"一二三四五六七八九\n好", {"一二三四五六七", "八九", "好"}, "each paragraph on its own; a one-line paragraph stays"},
        {"一二三四五六七八。九", {"一二三四五六七", "八。九"}, "a hanging mark moves down with its character"},
        {"一二三四五六「七八", {"一二三四五六", "「七八"}, "an opening mark never stays behind at the line's end"},
        {"一二三四五六七八九十", {"一二三四五六七八", "九十"}, "two characters are company enough"},
        {"abcdefghijklmno p", {"abcdefghijklmno", "p"}, "Latin words wrap as they did"},
    };
    for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, 80), c.lines) << c.why << ": " << c.text;
    EXPECT_EQ(Wrap("今天天氣好", 40), (Lines{"今天天氣", "好"})) << "a short line above keeps its characters";
}

TEST(TextLayout, EachLineKnowsTheBytesItShows) {
    platform::headless::HeadlessPlatform metrics;
    const std::string text = "hello big world";
    // The end is exclusive: the first line covers bytes 0 to 9, the space is byte 9, and "world"
    // begins at 10.
    const auto lines = engine::WrapText(metrics, text, 10, 50);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) EXPECT_EQ(text.substr(line.begin, line.end - line.begin), line.text);
    EXPECT_EQ(lines[1].begin, 10u) << "the space at the break belongs to neither line";
}

}  // namespace
