// The fit check on the fixture pack, measured with the headless backend's fixed advances
// (full-width characters one font size wide, ASCII half, lines 1.25 font sizes apart).
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/tools/content_pack_fixture.h"
#include "tools/content_check/ContentCheck.h"

namespace content_check {
namespace {

using ::testing::ElementsAreArray;
using testing::ContentPackFixture;

constexpr const char* kStory = "TextAsset/Story/Main/Story_03.json";
constexpr const char* kDiary = "TextAsset/Diary.json";
constexpr const char* kAnimations = "TextAsset/PictureTitle_Anim.json";
constexpr const char* kTimeline = "Timeline/End.json";

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

struct FitCase {
    const char* name;
    const char* file;
    const char* field;  // a JSON pointer into the file
    std::string value;
    std::vector<std::string> expected;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class TextFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitTest, ReportsTheFileTheEntryAndHowMuchTooLong) {
    const ContentPackFixture pack;
    auto content = pack.ReadJson(GetParam().file);
    content[nlohmann::json::json_pointer(GetParam().field)] = GetParam().value;
    pack.WriteJson(GetParam().file, content);

    std::vector<std::string> found;
    for (const auto& problem : ContentCheck(pack.Dir())) found.push_back(FormatProblem(problem));
    EXPECT_THAT(found, ElementsAreArray(GetParam().expected));
}

std::string At(const char* file, const char* entry) { return std::string(file) + ": " + entry + ": "; }

const FitCase kFitCases[] = {
    // The dialogue text holds three lines of 18 characters at 標準, four of 15 at 大 and four of 13
    // at 特大, the tightest: each size that overflows is reported.
    {"fits at every text size", kStory, "/0/text", Repeat("好", 52), {}},
    {"one character over at the largest size", kStory, "/0/text", Repeat("好", 53),
     {At(kStory, "line 0") + "text does not fit at 特大 (46 px): 1 character too long (5 lines, the box holds 4)"}},
    {"over at the standard size too", kStory, "/0/text", Repeat("好", 55),
     {At(kStory, "line 0") + "text does not fit at 標準 (34 px): 1 character too long (4 lines, the box holds 3)",
      At(kStory, "line 0") + "text does not fit at 特大 (46 px): 3 characters too long (5 lines, the box holds 4)"}},
    // Names are measured as ten characters each, the most the naming screen takes.
    {"names as long as the naming screen takes", kStory, "/0/text", "@#@#" + Repeat("好", 13),
     {At(kStory, "line 0") + "text does not fit at 特大 (46 px): 1 character too long (5 lines, the box holds 4)"}},
    {"a text that leaves the box alone", kStory, "/0/text", "n", {}},
    // The plate draws a long speaker smaller, down to 13 characters a line with its brackets.
    {"speaker drawn smaller fits", kStory, "/0/name", Repeat("好", 11), {}},
    // The closing bracket never starts a line, so the last character moves down with it; the count
    // is what to cut, not what the second line shows.
    {"speaker shown in brackets", kStory, "/0/name", Repeat("好", 12),
     {At(kStory, "line 0") + "speaker name does not fit: 1 character too long (2 lines, the box holds 1)"}},
    {"player as speaker", kStory, "/0/name", "@", {}},
    {"cleared speaker", kStory, "/0/name", "-1", {}},
    {"date caption", kStory, "/0/time", "2016年11月12日　晴　微涼",
     {At(kStory, "line 0") + "date caption does not fit: 1 character too long (2 lines, the box holds 1)"}},
    {"date card day", kStory, "/0/day", "三十一日",
     {At(kStory, "line 0") + "date card day does not fit: 1 character too long (2 lines, the box holds 1)"}},
    // The diary page: a date line of 17 characters; 14 lines of 18 for the text and its indent.
    {"diary date", kDiary, "/5/Date", Repeat("日", 18),
     {At(kDiary, "entry 5") + "date does not fit: 1 character too long (2 lines, the box holds 1)"}},
    // The entry's text with its indent: 14 lines of 18 at 標準, 12 of 15 at 大, 10 of 12 at 特大.
    {"diary text fills the page at every text size", kDiary, "/27/Info", Repeat("好", 118), {}},
    {"diary text over the page at the largest size", kDiary, "/27/Info", Repeat("好", 119),
     {At(kDiary, "entry 27") + "text does not fit at 特大 (42 px): 1 character too long (11 lines, the box holds 10)"}},
    {"diary text over the page at every size", kDiary, "/27/Info", Repeat("好", 251),
     {At(kDiary, "entry 27") + "text does not fit at 標準 (30 px): 1 character too long (15 lines, the box holds 14)",
      At(kDiary, "entry 27") + "text does not fit at 大 (36 px): 73 characters too long (17 lines, the box holds 12)",
      At(kDiary, "entry 27") +
          "text does not fit at 特大 (42 px): 133 characters too long (22 lines, the box holds 10)"}},
    // The animation detail view: a title line of 13 characters, 7 lines of 18 for the description.
    {"animation title", kAnimations, "/7/title", Repeat("好", 14),
     {At(kAnimations, "entry 7") + "title does not fit: 1 character too long (2 lines, the box holds 1)"}},
    {"animation description", kAnimations, "/0/info", Repeat("好", 127),
     {At(kAnimations, "entry 0") + "description does not fit: 1 character too long (8 lines, the box holds 7)"}},
    // The ending's caption is never wrapped: 16 characters a line, four lines.
    {"caption lines and a blank one fit", kTimeline, "/clips/1/Info_str",
     Repeat("好", 16) + "^" + Repeat("好", 16) + "^^好", {}},
    {"caption line too wide", kTimeline, "/clips/1/Info_str", "謝謝^" + Repeat("好", 18),
     {At(kTimeline, "clip 1") + "caption does not fit: line 2 is 2 characters too long"}},
    {"caption with too many lines", kTimeline, "/clips/1/Info_str", "一^二^三^四^五",
     {At(kTimeline, "clip 1") + "caption does not fit: 5 lines, the box holds 4"}},
    {"caption line far too wide", kTimeline, "/clips/1/Info_str", Repeat("好", 900),
     {At(kTimeline, "clip 1") + "caption does not fit: line 1 is 884 characters too long"}},
    // Beyond any box's length a text is refused without measuring it.
    {"caption beyond any box", kTimeline, "/clips/1/Info_str", Repeat("好", 100000),
     {At(kTimeline, "clip 1") +
      "caption does not fit: 100000 characters, more than any text box shows (at most 1000)"}},
    {"story text beyond any box", kStory, "/0/text", Repeat("好", 1001),
     {At(kStory, "line 0") + "text does not fit at 標準 (34 px): 1001 characters, more than any text box shows (at most 1000)",
      At(kStory, "line 0") + "text does not fit at 大 (40 px): 1001 characters, more than any text box shows (at most 1000)",
      At(kStory, "line 0") + "text does not fit at 特大 (46 px): 1001 characters, more than any text box shows (at most 1000)"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextFitTest, ::testing::ValuesIn(kFitCases));

}  // namespace
}  // namespace content_check
