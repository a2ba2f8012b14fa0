// The store dump lists both stores' keys with their kinds of value.
#include <gtest/gtest.h>

#include "app/script/Dumps.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/app/AppTestSupport.h"

namespace {

// Writes the same keys into a memory store and a SQLite store through the interface they share,
// and compares the JSON text that script::StoreJson makes of their entries. The SQLite store is
// closed and opened again in between, so its entries come from the file. A last test passes
// entries built by hand, with broken UTF-8.
void Fill(engine::IPrefs& prefs) {
    prefs.SetInt("SE_Stuats", 1);
    prefs.SetString("PlayerData", R"({"Name":"小兔"})");
    prefs.SetString("Turned", "text first");
    prefs.SetInt("Turned", -7);
}

// Keys come out sorted, not in the order written. PlayerData stays a string with its quotes
// escaped.
const char* kExpected = R"({"PlayerData":"{\"Name\":\"小兔\"}","SE_Stuats":1,"Turned":-7})";

TEST(StoreDump, ListsEveryKeyOfTheMemoryStore) {
    platform::prefs::MemoryPrefs prefs;
    Fill(prefs);
    EXPECT_EQ(script::StoreJson(prefs.Entries()).dump(), kExpected);
}

TEST(StoreDump, ListsEveryKeyOfTheSqliteStoreAfterReopening) {
    app_test::TempDirectory folder;
    engine::Log log;
    {
        auto prefs = platform::prefs::SqlitePrefs::Open(folder / "prefs.sqlite3", log);
        ASSERT_TRUE(prefs);
        Fill(*prefs);
    }
    auto prefs = platform::prefs::SqlitePrefs::Open(folder / "prefs.sqlite3", log);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(script::StoreJson(prefs->Entries()).dump(), kExpected);
    prefs->DeleteAll();
    EXPECT_EQ(script::StoreJson(prefs->Entries()).dump(), "{}");
}

TEST(StoreDump, ReplacesInvalidUtf8AndNamesTheKeys) {
    // E5 B0 is a three-byte character cut short, and each of the two bytes becomes one U+FFFD.
    // Fine holds a genuine U+FFFD, so it must not be named as invalid.
    platform::prefs::PrefsEntries entries{{"PlayerData", std::string("{\"Name\":\"\xE5\xB0\"}")},
                                   {std::string("bad\xFFkey"), 3},
                                   {"Fine", std::string("\xEF\xBF\xBD stays")}};
    std::vector<std::string> invalid;
    auto json = script::StoreJson(entries, &invalid);
    EXPECT_EQ(json.dump(), "{\"Fine\":\"\xEF\xBF\xBD stays\",\"PlayerData\":\"{\\\"Name\\\":\\\"\xEF\xBF\xBD\xEF\xBF\xBD\\\"}\","
                           "\"bad\xEF\xBF\xBDkey\":3}");
    EXPECT_EQ(invalid, (std::vector<std::string>{"PlayerData", "bad\xEF\xBF\xBDkey"}));
}

}  // namespace
