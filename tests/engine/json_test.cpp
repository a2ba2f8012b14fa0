/*
 * Pins the text the JSON writer produces and what the reader accepts or refuses. A sample record
 * goes out through JsonObjectWriter and comes back through ReadJson; further tables hold string
 * escapes and faulty inputs with part of the message each must give. A failed read leaves the
 * record as it was. Depth is limited to 64 levels, and numbers are checked for range even in
 * members the record does not know.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

namespace {

// Serves any case struct with a name member. The names must be unique within a suite and made of
// letters, digits and underscores, as GoogleTest requires of test names.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// Shaped like the saved player record: names first, then the counters in stored order.
struct SavedRecord {
    std::optional<std::string> PlayerName;
    std::optional<std::string> PetName;
    int32_t Level = 0;
    int32_t FirstStatus = 0;
    int32_t Chapter = 0;
    int32_t StoryIndex = 0;
    int32_t XP = 0;
    int32_t Item = 0;
    int32_t IsAllEnd = 0;
    int32_t IsRemoveAds = 0;
    int32_t IsUnLockAuto = 0;

    bool operator==(const SavedRecord&) const = default;
};
// Members missing from the text take the value of a default-constructed record. The macro has to
// stand in the same namespace as the type so that the library finds its functions, and a new field
// must be added here and in Write as well as in the struct.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SavedRecord, PlayerName, PetName, Level,
                                                FirstStatus, Chapter, StoryIndex, XP, Item,
                                                IsAllEnd, IsRemoveAds, IsUnLockAuto)

// A record whose unknown member holds arrays nested so that the deepest value sits at depth levels.
std::string RecordNested(int depth) {
    // The record's own braces are level 1, so depth 3 adds two arrays, one inside the other. depth
    // must be at least 1, as depth - 1 becomes an unsigned count.
    return R"({"PlayerName":"A","Extra":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

// Members come out in the order of the Add calls, which the expected texts rely on character by
// character.
std::string Write(const SavedRecord& record) {
    return engine::JsonObjectWriter()
        .Add("PlayerName", record.PlayerName)
        .Add("PetName", record.PetName)
        .Add("Level", record.Level)
        .Add("FirstStatus", record.FirstStatus)
        .Add("Chapter", record.Chapter)
        .Add("StoryIndex", record.StoryIndex)
        .Add("XP", record.XP)
        .Add("Item", record.Item)
        .Add("IsAllEnd", record.IsAllEnd)
        .Add("IsRemoveAds", record.IsRemoveAds)
        .Add("IsUnLockAuto", record.IsUnLockAuto)
        .Text();
}

struct RecordCase {
    const char* name;
    SavedRecord record;
    std::string text;
};

class SavedRecordText : public testing::TestWithParam<RecordCase> {};

TEST_P(SavedRecordText, IsWrittenExactlyAndReadsBack) {
    const RecordCase& c = GetParam();
    EXPECT_EQ(Write(c.record), c.text);

    SavedRecord read;
    std::string error;
    ASSERT_TRUE(engine::ReadJson(c.text, read, error)) << error;
    EXPECT_EQ(read, c.record);
}

// Non-ASCII characters, and control characters without a short form, become hex escapes with
// upper-case digits; so does 0x7F, while / and ~ stay as they are. Beyond the basic plane a
// surrogate pair is used: U+1F430 less 0x10000 is 0xF430, whose upper ten bits 0x3D give D83D and
// lower ten 0x30 give DC30. An unset name is null, an empty one an empty string.
INSTANTIATE_TEST_SUITE_P(
    Json, SavedRecordText,
    testing::Values(
        RecordCase{
            "ChineseNamesAndExtremeCounters",
            {"小明", "小白", 5, 2, 4, 23, -120, INT32_MAX, 1, INT32_MIN, 0},
            R"({"PlayerName":"\u5C0F\u660E","PetName":"\u5C0F\u767D","Level":5,"FirstStatus":2,)"
            R"("Chapter":4,"StoryIndex":23,"XP":-120,"Item":2147483647,"IsAllEnd":1,)"
            R"("IsRemoveAds":-2147483648,"IsUnLockAuto":0})"},
        RecordCase{
            "UnsetNamesAreNull",
            {std::nullopt, std::nullopt, 0, 0, 0, 0, 0, 0, 1, 0, 0},
            R"({"PlayerName":null,"PetName":null,"Level":0,"FirstStatus":0,"Chapter":0,)"
            R"("StoryIndex":0,"XP":0,"Item":0,"IsAllEnd":1,"IsRemoveAds":0,"IsUnLockAuto":0})"},
        RecordCase{
            "EscapesAndEmoji",
            {"\"Bun\\ny\"/\n\r\t\f\b\x01\x1F\x7F~ ", "🐰兔é", 1, 1, 0, 0, 7, 0, 0, 0, 1},
            R"({"PlayerName":"\"Bun\\ny\"/\n\r\t\f\b\u0001\u001F\u007F~ ",)"
            R"("PetName":"\uD83D\uDC30\u5154\u00E9","Level":1,"FirstStatus":1,"Chapter":0,)"
            R"("StoryIndex":0,"XP":7,"Item":0,"IsAllEnd":0,"IsRemoveAds":0,"IsUnLockAuto":1})"},
        RecordCase{
            "EmptyNamesAreEmptyStrings",
            {"", "", 0, 0, 0, 0, 0, 0, 0, 0, 0},
            R"({"PlayerName":"","PetName":"","Level":0,"FirstStatus":0,"Chapter":0,)"
            R"("StoryIndex":0,"XP":0,"Item":0,"IsAllEnd":0,"IsRemoveAds":0,"IsUnLockAuto":0})"}),
    CaseName<RecordCase>);

struct EscapeCase {
    const char* name;
    // A string with its own length, because a plain literal would stop at the NUL of the Nul case.
    std::string utf8;
    std::string escaped;
};

class StringEscaping : public testing::TestWithParam<EscapeCase> {};

// Invalid bytes count one by one: E5 B0 is a three-byte character cut short and gives two
// replacements, and the overlong C0 AF and E0 80 AF give five.
TEST_P(StringEscaping, MatchesExpectedText) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(engine::JsonObjectWriter().Add("s", c.utf8).Text(), "{\"s\":\"" + c.escaped + "\"}");
}

// Every invalid byte becomes one U+FFFD, and the text after it is kept.
INSTANTIATE_TEST_SUITE_P(
    Json, StringEscaping,
    testing::Values(
        EscapeCase{"LastTwoByte", "\xDF\xBF", R"(\u07FF)"},
        EscapeCase{"LastBasicPlane", "\xEF\xBF\xBF", R"(\uFFFF)"},
        EscapeCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", R"(\uDBFF\uDFFF)"},
        EscapeCase{"Nul", std::string("a\0b", 3), R"(a\u0000b)"},
        EscapeCase{"TruncatedAtEnd", "ok\xE5\xB0", R"(ok\uFFFD\uFFFD)"},
        EscapeCase{"TruncatedBeforeAscii", "\xE5\xB0x\xC3(", R"(\uFFFD\uFFFDx\uFFFD()"},
        EscapeCase{"StrayContinuation", "\x80\xBF", R"(\uFFFD\uFFFD)"},
        EscapeCase{"Overlong", "\xC0\xAF\xE0\x80\xAF", R"(\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD)"},
        EscapeCase{"EncodedSurrogate", "\xED\xA0\x80", R"(\uFFFD\uFFFD\uFFFD)"},
        EscapeCase{"BeyondUnicode", "\xF4\x90\x80\x80\xFF", R"(\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD)"}),
    CaseName<EscapeCase>);

TEST(JsonRead, AbsentMembersKeepDefaultsAndOrderDoesNotMatter) {
    SavedRecord record;
    std::string error;
    ASSERT_TRUE(engine::ReadJson(R"({"XP":40,"PetName":"小白","Unknown":[1]})", record, error))
        << error;
    SavedRecord expected;
    expected.PetName = "小白";
    expected.XP = 40;
    EXPECT_EQ(record, expected);
}

struct ErrorCase {
    const char* name;
    std::string text;
    std::string errorPart;
};

class JsonReadError : public testing::TestWithParam<ErrorCase> {};

// XP starts at 99 to show any partial write: the CounterAsText input has a valid XP of 1 before
// the bad Level, and 99 must still be there. Only a part of the message is compared.
TEST_P(JsonReadError, IsReportedAndLeavesTheRecordAlone) {
    const ErrorCase& c = GetParam();
    SavedRecord record;
    record.XP = 99;
    std::string error;
    EXPECT_FALSE(engine::ReadJson(c.text, record, error));
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    EXPECT_EQ(record.XP, 99);
}

// The counters are 32-bit. 3e9 is a whole number above 2147483647, so it is out of range and not a
// fraction like 1.5. 4294967297 is 2^32 + 1, whose low 32 bits are 1, so cutting it down would
// pass as a valid value. 1e400 does not even fit a double and fails in parsing.
INSTANTIATE_TEST_SUITE_P(
    Json, JsonReadError,
    testing::Values(
        ErrorCase{"NotJson", "PlayerData", "parse error at line 1, column 1"},
        ErrorCase{"Empty", "", "parse error"},
        ErrorCase{"NumberBeyondADouble", R"({"XP":1e400})", "number overflow parsing '1e400'"},
        ErrorCase{"Truncated", R"({"XP":1,"Level")", "parse error at line 1, column 16"},
        ErrorCase{"NotAnObject", "[1,2]", "top level must be object, but is array"},
        ErrorCase{"CounterAsText", R"({"XP":1,"Level":"3"})",
                  R"(member "Level": type must be number, but is string)"},
        ErrorCase{"NameAsNumber", R"({"PlayerName":5})",
                  R"(member "PlayerName": type must be string, but is number)"},
        ErrorCase{"CounterAsBoolean", R"({"Level":true})",
                  R"(member "Level": type must be number, but is boolean)"},
        ErrorCase{"CounterWithAFraction", R"({"XP":1.5})",
                  R"(member "XP": must be a whole number, but is 1.5)"},
        ErrorCase{"CounterTooWide", R"({"XP":2147483648})",
                  R"(member "XP": 2147483648 is out of range)"},
        ErrorCase{"CounterFarTooWideWithoutAFraction", R"({"Level":233333333333333333333333})",
                  R"(member "Level": 2.3333333333333334e+23 is out of range)"},
        ErrorCase{"CounterTooWideAsAFraction", R"({"XP":3e9})", R"(member "XP": 3000000000.0 is out of range)"},
        ErrorCase{"CounterTooNegative", R"({"XP":-2147483649})",
                  R"(member "XP": -2147483649 is out of range)"},
        ErrorCase{"CounterBeyondSigned64Bits", R"({"Item":18446744073709551615})",
                  R"(member "Item": 18446744073709551615 is out of range)"},
        ErrorCase{"CounterJustBeyondSigned64Bits", R"({"XP":9223372036854775808})",
                  R"(member "XP": 9223372036854775808 is out of range)"},
        ErrorCase{"CounterCutTo32BitsWouldReadOne", R"({"IsAllEnd":4294967297})",
                  R"(member "IsAllEnd": 4294967297 is out of range)"},
        ErrorCase{"UnknownMemberTooWide", R"({"Extra":[4294967296]})",
                  R"(member "Extra": entry 0: 4294967296 is out of range)"},
        ErrorCase{"NestedTooDeep", RecordNested(65), "nested deeper than 64 levels"},
        ErrorCase{"NestedFarTooDeep", RecordNested(30000), "nested deeper than 64 levels"}),
    CaseName<ErrorCase>);

TEST(JsonRead, NestingUpToTheLimitIsRead) {
    SavedRecord record;
    std::string error;
    // 64 is the last depth accepted; the error table starts at 65.
    EXPECT_TRUE(engine::ReadJson(RecordNested(64), record, error)) << error;
    EXPECT_EQ(record.PlayerName, "A");
}

TEST(JsonParse, AnyTopLevelNestedTooDeepIsRefusedWithoutRecursion) {
    for (const std::string& open : {std::string("["), std::string("{\"a\":")}) {
        std::string text;
        // The levels are never closed, yet the error must be about depth: the limit has to stop
        // parsing before the missing end is found, and before 100000 levels can use up the stack.
        for (int level = 0; level < 100000; ++level) text += open;
        nlohmann::json parsed;
        std::string error;
        EXPECT_FALSE(engine::ParseJson(text, parsed, error)) << open;
        EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    }
}

TEST(JsonReadArray, ReadsEveryRecordAndNamesTheBadEntry) {
    std::vector<SavedRecord> records;
    std::string error;
    // An empty object gives a default record, and null is allowed for a name because it is
    // optional; the counter Chapter below refuses it.
    ASSERT_TRUE(engine::ReadJsonArray(R"([{"Level":1},{},{"PlayerName":null,"Level":3}])",
                                      records, error))
        << error;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Level, 1);
    EXPECT_EQ(records[1], SavedRecord{});
    EXPECT_EQ(records[2].Level, 3);

    const std::pair<const char*, const char*> badArrays[] = {
        {R"([{"Level":1},{"Chapter":null}])", R"(entry 1: member "Chapter": type must be number)"},
        {R"([{"Level":1},5])", "entry 1: type must be object, but is number"},
        {R"({"Level":1})", "top level must be array, but is object"},
    };
    for (const auto& [text, errorPart] : badArrays) {
        // records still holds the three from the good array, and a failed read must not change
        // their number, even when entry 0 was valid. Entries are counted from 0.
        EXPECT_FALSE(engine::ReadJsonArray(text, records, error)) << text;
        EXPECT_NE(error.find(errorPart), std::string::npos) << error;
        EXPECT_EQ(records.size(), 3u);
    }
}

}  // namespace
