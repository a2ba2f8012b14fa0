#include <gtest/gtest.h>

#include <vector>

#include "platform/web/WebPrefs.h"

namespace {

struct RecordingWriter final : platform::web::PrefsWriter {
    void PutInt(const std::string& key, int32_t value) override { writes.push_back(key + "=" + std::to_string(value)); }
    void PutString(const std::string& key, const std::string& value) override { writes.push_back(key + "='" + value + "'"); }
    void Clear() override { writes.push_back("clear"); }
    std::vector<std::string> writes;
};

struct WebPrefsTest : testing::Test {
    RecordingWriter writer;
    platform::web::WebPrefs prefs{writer};
    engine::Log log;
    std::vector<std::string> errors;
    void SetUp() override {
        log.AddHandler([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
};

TEST_F(WebPrefsTest, LoadsIntegersAndStringsWithoutWritingThemBack) {
    ASSERT_TRUE(prefs.Load(R"({"SE_Stuats":1,"PlayerData":"{\"name\":\"小明\"}","Low":-2147483648})", log));
    EXPECT_EQ(prefs.GetInt("SE_Stuats"), 1);
    EXPECT_EQ(prefs.GetInt("Low"), -2147483648);
    EXPECT_EQ(prefs.GetString("PlayerData"), R"({"name":"小明"})");
    EXPECT_EQ(prefs.GetString("SE_Stuats"), "");
    EXPECT_TRUE(writer.writes.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(WebPrefsTest, SkipsAndNamesValuesOfAnotherKindAndLeavesThemStored) {
    ASSERT_TRUE(prefs.Load(R"({"Big":2147483648,"Half":0.5,"List":[1],"Flag":true,"Kept":3})", log));
    EXPECT_EQ(prefs.GetInt("Big"), 0);
    EXPECT_EQ(prefs.GetInt("Half"), 0);
    EXPECT_EQ(prefs.GetInt("Kept"), 3);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("\"Big\""), std::string::npos);
    EXPECT_TRUE(writer.writes.empty());
    EXPECT_TRUE(prefs.Entries().contains("Kept"));
    EXPECT_FALSE(prefs.Entries().contains("Big"));
}

TEST_F(WebPrefsTest, TextThatIsNotAnObjectIsReportedAndStartsEmpty) {
    for (const char* text : {"", "[1,2]", "{\"a\":", "null"}) {
        errors.clear();
        EXPECT_FALSE(prefs.Load(text, log)) << text;
        EXPECT_EQ(errors.size(), 1u) << text;
    }
    EXPECT_TRUE(prefs.Entries().empty());
    EXPECT_TRUE(writer.writes.empty());
}

TEST_F(WebPrefsTest, EveryWriteReachesTheWriterAtOnceInOrder) {
    prefs.SetInt("Level", 2);
    prefs.SetString("Level", "two");
    prefs.DeleteAll();
    prefs.SetInt("XP", 7);
    EXPECT_EQ(writer.writes, (std::vector<std::string>{"Level=2", "Level='two'", "clear", "XP=7"}));
    EXPECT_EQ(prefs.GetString("Level"), "");
    EXPECT_EQ(prefs.GetInt("XP"), 7);
}

}  // namespace
