// The fit check on the fixture pack, measured with the headless backend's fixed advances
// (full-width characters one font size wide, ASCII half).
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/ContentPackFixture.h"
#include "tools/content_check/ContentCheck.h"

namespace content_check {
namespace {

using ::testing::ElementsAreArray;
using testing::ContentPackFixture;

constexpr const char* kStory = "TextAsset/Story/Main/Story_03.json";

// Appends whole strings, so a character of several UTF-8 bytes is never cut.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Runs the whole content check, not only the fit part, so an empty expectation means that the pack
// has no problem of any kind.
std::vector<std::string> Lines(const ContentPackFixture& pack) {
    std::vector<std::string> found;
    for (const auto& problem : ContentCheck(pack.Dir())) found.push_back(FormatProblem(problem));
    return found;
}

// `field` is the key in the story line that receives `value`; the line's other fields stay as the
// fixture wrote them.
struct FitCase {
    const char* name;
    const char* field;
    std::string value;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name for a failing
// parameter.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class StoryTextFitTest : public ::testing::TestWithParam<FitCase> {};

// Each case edits a fresh pack, so no overlong text carries over into the next one.
TEST_P(StoryTextFitTest, ReportsTheFileTheLineAndHowMuchTooLong) {
    const ContentPackFixture pack;
    auto lines = pack.ReadJson(kStory);
    lines[0][GetParam().field] = GetParam().value;
    pack.WriteJson(kStory, lines);
    EXPECT_THAT(Lines(pack), ElementsAreArray(GetParam().expected));
}

// Must stand above the table, whose rows are built from it during start-up in order of definition.
// The box holds 3 x 18 = 54 characters: seven "@#" are 14 names of four, 56 in all, hence 2 too
// long.
const std::string kAt = std::string(kStory) + ": line 0: ";

// The dialogue text holds three lines of 18 full-width characters at its size.
const FitCase kFitCases[] = {
    {"three full lines fit", "text", Repeat("好", 54), {}},
    {"one character over", "text", Repeat("好", 55),
     {kAt + "text does not fit: 1 character too long (4 lines, the box holds 3)"}},
    {"names are measured as four characters each", "text", Repeat("@#", 7),
     {kAt + "text does not fit: 2 characters too long (4 lines, the box holds 3)"}},
    {"a text that leaves the box alone", "text", "n", {}},
    {"speaker shown in brackets", "name", "一二三四五六七八",
     {kAt + "speaker name does not fit: 3 characters too long (2 lines, the box holds 1)"}},
    {"player as speaker", "name", "@", {}},
    {"cleared speaker", "name", "-1", {}},
    {"date caption", "time", "2016年11月12日　晴　微涼",
     {kAt + "date caption does not fit: 1 character too long (2 lines, the box holds 1)"}},
    {"date card day", "day", "三十一日",
     {kAt + "date card day does not fit: 1 character too long (2 lines, the box holds 1)"}},
};

// Cases are numbered by their place in the table, so inserting a row renumbers the tests after it.
INSTANTIATE_TEST_SUITE_P(Cases, StoryTextFitTest, ::testing::ValuesIn(kFitCases));

// "^" separates lines and an empty line counts: the first case below has four lines, the third of
// them blank.
struct CaptionCase {
    const char* name;
    std::string caption;
    std::vector<std::string> expected;
};

void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.name; }

class EndCaptionFitTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(EndCaptionFitTest, ReportsTheClipAndWhichLineRunsOver) {
    const ContentPackFixture pack;
    auto timeline = pack.ReadJson("Timeline/End.json");
    timeline["clips"][1]["Info_str"] = GetParam().caption;
    pack.WriteJson("Timeline/End.json", timeline);
    EXPECT_THAT(Lines(pack), ElementsAreArray(GetParam().expected));
}

// The caption is never wrapped: each "^" line holds 16 full-width characters, and the area four lines.
const CaptionCase kCaptionCases[] = {
    {"full lines and a blank one fit", Repeat("好", 16) + "^" + Repeat("好", 16) + "^^好", {}},
    {"a line too wide", "謝謝^" + Repeat("好", 18),
     {"Timeline/End.json: clip 1: caption does not fit: line 2 is 2 characters too long"}},
    {"too many lines", "一^二^三^四^五", {"Timeline/End.json: clip 1: caption does not fit: 5 lines, the box holds 4"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, EndCaptionFitTest, ::testing::ValuesIn(kCaptionCases));

}  // namespace
}  // namespace content_check
