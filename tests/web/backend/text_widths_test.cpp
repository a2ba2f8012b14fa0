// Text widths measured once per size and text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/TextWidths.h"

namespace {

// The fake measurer returns bytes times size. Each Chinese character takes three UTF-8 bytes, so
// three of them at size 20 give 9 * 20 = 180.
TEST(TextWidths, EachTextIsMeasuredOncePerSize) {
    std::vector<std::string> measured;
    platform::web::TextWidths widths([&](std::string_view text, float size) {
        measured.push_back(std::string(text) + "@" + std::to_string(static_cast<int>(size)));
        return static_cast<float>(text.size()) * size;
    });
    EXPECT_EQ(widths.Width("點一下", 20), 180);
    EXPECT_EQ(widths.Width("點一下", 30), 270) << "another size, another width";
    // These nine bytes sit in another literal with more text behind them, so the lookup must go by
    // content and length.
    EXPECT_EQ(widths.Width(std::string_view("點一下畫面").substr(0, 9), 20), 180) << "the same text from another string";
    EXPECT_EQ(widths.Width("+1", 20), 40);
    EXPECT_EQ(measured, (std::vector<std::string>{"點一下@20", "點一下@30", "+1@20"}));
}

}  // namespace
