// The story scene of the shipped content, drawn offscreen by the program itself: the pictures
// are not blank and the dialogue holds drawn text that grows while it is typed.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "AppTestSupport.h"
#include "PngPixels.h"

namespace {

using app_test::PngPixels;
using app_test::Rgb;

const std::filesystem::path kProgram = BUNNYTAP_EXECUTABLE;
const std::filesystem::path kContent = std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content";

// The weights add up to 1000, so channels of 0 to 255 give a result of 0 to 255, which InkIn uses
// as an index into 256 slots. Pure green gives 255 * 587 / 1000 = 149.
int Luminance(Rgb c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

// Pixels of the rectangle that stand out from its most common brightness: the strokes of text.
int InkIn(const PngPixels& shot, const nlohmann::json& rect) {
    int x = rect[0].get<int>(), y = rect[1].get<int>(), w = rect[2].get<int>(), h = rect[3].get<int>();
    std::vector<int> histogram(256);
    // Count is used here only to visit the pixels: the predicate fills the histogram and the
    // returned total is dropped.
    shot.Count(x, y, w, h, [&](Rgb c) { return ++histogram[static_cast<size_t>(Luminance(c))] > 0; });
    // On a tie max_element returns the first slot, so the darker brightness is taken as the paper.
    int paper = static_cast<int>(std::max_element(histogram.begin(), histogram.end()) - histogram.begin());
    // Works for dark text on light and light on dark. With paper at 200, a pixel of 119 counts and
    // one of 120 does not, which leaves out faint edges and soft shading.
    return shot.Count(x, y, w, h, [paper](Rgb c) { return std::abs(Luminance(c) - paper) > 80; });
}

// The drawn text with the most characters: the dialogue line.
nlohmann::json LongestText(const nlohmann::json& ui) {
    // Starts as null and stays null when no object has a text, which the caller checks. Length is
    // counted in UTF-8 bytes, and on a tie the earlier object stays.
    nlohmann::json longest;
    for (const auto& object : ui["objects"])
        if (object.contains("text") && (longest.is_null() || object["text"].get<std::string>().size() >
                                                                 longest["text"].get<std::string>().size()))
            longest = object;
    return longest;
}

TEST(StorySmoke, RendersTheStorySceneOffscreenWithTypedDialogue) {
    app_test::TempDirectory scratch;
    auto shot = [&](const char* name) { return (scratch / name).string(); };
    // The tap lands in the middle of the 720 x 1280 picture. Each dump directly follows its
    // screenshot with no frames between them, so the dumped rectangles match the pictures they are
    // used on.
    app_test::WriteFile(scratch / "story.txt",
                        "wait-scene Story 600\n"
                        "frames 60\n"
                        "screenshot " + shot("card.png") + "\n"
                        "tap 360 640\n"
                        "frames 85\n"
                        "screenshot " + shot("typing.png") + "\n"
                        "dump-ui\n"
                        "frames 200\n"
                        "screenshot " + shot("typed.png") + "\n"
                        "dump-ui\n");
    // The data folder lies in the scratch directory, so the run starts without saved data and
    // leaves none behind.
    auto result = app_test::RunProgram(kProgram, {"--content", kContent.string(), "--data", (scratch / "data").string(),
                                                  "--offscreen", "--scene", "Story", "--script", (scratch / "story.txt").string()},
                                       scratch);
    // Without a clean exit the pictures and dumps may be missing, so the test stops here and shows
    // the program's error output.
    ASSERT_EQ(result.status, 0) << result.err;

    for (const char* name : {"card.png", "typing.png", "typed.png"}) {
        PngPixels picture(scratch / name);
        ASSERT_TRUE(picture.loaded()) << name;
        EXPECT_EQ(picture.width(), 720);
        EXPECT_EQ(picture.height(), 1280);
        EXPECT_GT(picture.DistinctColours(), 50) << name << " is blank";
    }
    std::istringstream dumps(result.out);
    std::string typingLine, typedLine;
    // Relies on each dump being one line of standard output, in script order, with nothing printed
    // before them.
    std::getline(dumps, typingLine);
    std::getline(dumps, typedLine);
    auto typing = LongestText(nlohmann::json::parse(typingLine));
    auto typed = LongestText(nlohmann::json::parse(typedLine));
    ASSERT_FALSE(typed.is_null()) << "no text is drawn";
    // The ink counts are comparable only if both dumps chose the same object.
    EXPECT_EQ(typing["name"], typed["name"]);

    // Each picture is measured with the rectangle from its own dump, since the text's box may
    // change as it grows.
    int inkWhileTyping = InkIn(PngPixels(scratch / "typing.png"), typing["rect"]);
    int inkTyped = InkIn(PngPixels(scratch / "typed.png"), typed["rect"]);
    const auto& rect = typed["rect"];
    int area = rect[2].get<int>() * rect[3].get<int>();
    EXPECT_GT(inkWhileTyping, 0) << "the dialogue area holds no drawn text while typing";
    // At least about half a percent of the box must be ink: a 600 x 200 box has 120000 pixels and
    // needs more than 600.
    EXPECT_GT(inkTyped, area / 200) << "the dialogue area holds hardly any drawn text";
    EXPECT_GT(inkTyped, inkWhileTyping) << "the typed line should have grown";
}

}  // namespace
