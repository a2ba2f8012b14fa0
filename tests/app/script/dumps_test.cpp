// The store dump lists both stores' keys with their kinds of value.
#include <gtest/gtest.h>

#include "app/script/Dumps.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "../AppTestSupport.h"

namespace {

// Turned is set as text and then as an integer: the later call must replace both value and kind,
// leaving one key.
void Fill(engine::IPrefs& prefs) {
    prefs.SetInt("SE_Stuats", 1);
    prefs.SetString("PlayerData", R"({"Name":"小兔"})");
    prefs.SetString("Turned", "text first");
    prefs.SetInt("Turned", -7);
}

// Keys come out sorted, not in the order Fill sets them, and the record stays a string with
// escaped quotes.
const char* kExpected = R"({"PlayerData":"{\"Name\":\"小兔\"}","SE_Stuats":1,"Turned":-7})";

TEST(StoreDump, ListsEveryKeyOfTheMemoryStore) {
    platform::MemoryPrefs prefs;
    Fill(prefs);
    EXPECT_EQ(script::StoreJson(prefs.Entries()).dump(), kExpected);
}

TEST(StoreDump, ListsEveryKeyOfTheSqliteStoreAfterReopening) {
    app_test::TempDirectory folder;
    engine::Log log;
    {
        auto prefs = platform::SqlitePrefs::Open(folder / "prefs.sqlite3", log);
        ASSERT_TRUE(prefs);
        Fill(*prefs);
    }
    // The block above has closed its connection, so these values must come from the file.
    auto prefs = platform::SqlitePrefs::Open(folder / "prefs.sqlite3", log);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(script::StoreJson(prefs->Entries()).dump(), kExpected);
    prefs->DeleteAll();
    EXPECT_EQ(script::StoreJson(prefs->Entries()).dump(), "{}");
}

}  // namespace
