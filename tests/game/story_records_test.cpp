/*
 * Checks the readers that turn story JSON into lists of records, and the table that maps UTF-16
 * unit counts to UTF-8 byte lengths. The JSON tests pass literal text to a reader and look at the
 * filled list, the returned success flag and the error text; the picture list reader reports
 * through the log instead, so its test collects error lines with a handler. The last test compares
 * whole prefix tables, including empty and invalid text.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/album/PictureTitle.h"
#include "game/story/StoryFileReader.h"
#include "game/story/Utf16Prefix.h"

namespace game {
namespace {

TEST(PictureTitleTest, LastEqualTitleWinsAndUnknownIsZero) {
    std::vector<PictureTitle> list;
    std::string error;
    // Title "a" stands at index 0 and again at index 2, so a search that stopped at the first
    // match would give 0 instead of the expected 2.
    ASSERT_TRUE(engine::ReadJsonArray(R"([{"title":"a","info":"1"},{"title":"b","info":"2"},{"title":"a","info":"3"}])",
                                      list, error));
    EXPECT_EQ(list[2].info, "3");
    EXPECT_EQ(FindPictureIndex(list, "a"), 2);
    EXPECT_EQ(FindPictureIndex(list, "b"), 1);
    // An unknown title gives the same 0 as a match on the first entry, so callers cannot tell the
    // two apart by the result.
    EXPECT_EQ(FindPictureIndex(list, "c"), 0);
    EXPECT_EQ(FindPictureIndex(list, "A"), 0) << "titles match case-sensitively";
    EXPECT_EQ(FindPictureIndex({}, "a"), 0);
}

TEST(PictureTitleTest, ReadsListsAndNamesAnUnreadableFile) {
    engine::Log log;
    std::vector<std::string> errors;
    log.AddHandler([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    EXPECT_TRUE(ReadPictureTitles({"PictureTitle_Story", "[]"}, log).empty());
    EXPECT_TRUE(errors.empty());
    // An empty list is the result both for "[]" and for a title of the wrong type; only the error
    // line, naming the file and the entry, separates them.
    EXPECT_TRUE(ReadPictureTitles({"PictureTitle_Story", R"([{"title":3}])"}, log).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("PictureTitle_Story"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("entry 0"), std::string::npos) << errors[0];
}

TEST(StoryFileTest, ReadsEveryMemberAndLeftOutOnesAsNoChange) {
    std::vector<StoryData> lines;
    std::string error;
    ASSERT_TRUE(ReadStoryFile(
        "\xEF\xBB\xBF"  // a byte-order mark is allowed
        R"([{"Chapter":"c","BGM":"a,b","SE":"se_door","picture":"p","background":"room","action":7,"name":"@",)"
        R"("text":"嗨 #","time":"春","year":"2016年","month":"4月","day":"2日"},)"
        R"({"text":"only","extra":{"skipped":[1,{"x":null}]}}])",
        lines, error)) << error;
    ASSERT_EQ(lines.size(), 2u);
    const StoryData& full = lines[0];
    EXPECT_EQ(std::vector<std::string>({full.Chapter, full.BGM, full.SE, full.picture, full.background, full.name,
                                        full.text, full.time, full.year, full.month, full.day}),
              std::vector<std::string>({"c", "a,b", "se_door", "p", "room", "@", "嗨 #", "春", "2016年", "4月", "2日"}));
    EXPECT_EQ(full.action, 7);
    EXPECT_EQ(lines[1].text, "only");
    // A left-out text member reads as "n" and a left-out action as 0, so an empty string stays
    // distinct from an absent member.
    EXPECT_EQ(lines[1].BGM, "n");
    EXPECT_EQ(lines[1].day, "n");
    EXPECT_EQ(lines[1].action, 0);

    // The list still holds the two lines of the first read, so this also shows that a successful
    // read replaces the old content.
    ASSERT_TRUE(ReadStoryFile(" [ ] ", lines, error));
    EXPECT_TRUE(lines.empty()) << "an empty array is an episode without lines";
}

TEST(StoryFileTest, ErrorsSayWhatIsWrongAndWhere) {
    // Messages are compared whole, so their wording is fixed here. 3000000000 is an integer but
    // exceeds 2147483647, the largest signed 32-bit value, and so gets the range message rather
    // than the type message.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"text":"ok"},{"action":"x"}])", R"(entry 1: member "action": type must be integer, but is string)"},
        {R"([{"action":1.5}])", R"(entry 0: member "action": type must be integer, but is number)"},
        {R"([{"action":3000000000}])", R"(entry 0: member "action": value 3000000000 is out of range)"},
        {R"([{"text":["a"]}])", R"(entry 0: member "text": type must be string, but is array)"},
        {R"([{"name":null}])", R"(entry 0: member "name": type must be string, but is null)"},
        {R"([{},"line"])", "entry 1: type must be object, but is string"},
        {R"({"text":"a"})", "top level must be array, but is object"},
        {R"("a")", "top level must be array, but is string"},
    };
    for (const auto& [text, message] : cases) {
        // Starts with one entry. In the first case entry 0 is good and entry 1 is bad, so a reader
        // that filled the list as it went could not hide.
        std::vector<StoryData> lines(1);
        std::string error;
        EXPECT_FALSE(ReadStoryFile(text, lines, error)) << text;
        EXPECT_EQ(error, message) << text;
        EXPECT_EQ(lines.size(), 1u) << "a failed read leaves the list as it was";
    }
    std::vector<StoryData> lines;
    std::string error;
    // The nesting sits in a member that is otherwise skipped, so the depth limit has to cover
    // ignored values too.
    const std::string deep = R"([{"text":"a","extra":)" + std::string(100000, '[') + std::string(100000, ']') + "}]";
    EXPECT_FALSE(ReadStoryFile(deep, lines, error));
    EXPECT_EQ(error, "arrays and objects nested deeper than 64 levels");
    EXPECT_FALSE(ReadStoryFile(R"([{"text":"cut off)", lines, error));
    EXPECT_NE(error.find("syntax error"), std::string::npos) << error;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}

TEST(Utf16PrefixTest, WholeCharactersWithinEachUnitCount) {
    struct Case {
        std::string text;
        // Element n is the number of bytes taken by the whole characters that fit in n UTF-16
        // units. "小白" has three bytes per character, hence 0, 3, 6; a text of n units has n + 1
        // elements.
        std::vector<size_t> prefix;
    };
    const Case cases[] = {
        {"", {0}},
        {"ab", {0, 1, 2}},
        {"小白", {0, 3, 6}},
        {"a🐰b", {0, 1, 1, 5, 6}},  // the rabbit is two units and shows only with the second
        {"\xFF" "a", {0, 1, 2}},     // an invalid byte counts as one character
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16PrefixBytes(c.text), c.prefix) << c.text;
}

}  // namespace
}  // namespace game
