#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

std::vector<std::string> Wrap(const std::string& text, float width) {
    headless::HeadlessPlatform metrics;
    std::vector<std::string> lines;
    for (auto& line : engine::WrapText(metrics, text, 10, width)) lines.push_back(line.text);
    return lines;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, WrapsChineseAnywhereLatinAtWordsAndHonoursNewlines) {
    EXPECT_EQ(Wrap("今天天氣很好", 40), (Lines{"今天天氣", "很好"}));
    EXPECT_EQ(Wrap("hello big world", 50), (Lines{"hello big", "world"}));
    EXPECT_EQ(Wrap("第一行\n第二行", 100), (Lines{"第一行", "第二行"}));
    EXPECT_EQ(Wrap("abcdefghijkl", 30), (Lines{"abcdef", "ghijkl"})) << "a word longer than the line breaks";
    EXPECT_EQ(Wrap("", 30), (Lines{""}));
}

}  // namespace
