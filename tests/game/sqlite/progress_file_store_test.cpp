// The record manager over the SQLite file store, where values of kinds the game never writes can
// turn up (put there by another program). Desktop only: the browser build has no file store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "game/LogItems.h"
#include "game/progress/LocalDataManager.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestApp.h"

namespace game {
namespace {

TEST(ProgressRecord, RecordStoredAsABlobOrARealInTheFileStoreIsKeptAside) {
    for (const char* value : {"x'7B7D'", "2.5"}) {
        testing_support::TempDirectory folder;
        const auto file = platform::prefs::PrefsFileIn(folder.path());
        engine::Log log;
        platform::prefs::SqlitePrefs::Open(file, log)->SetInt("Idle", 1);
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        const std::string sql = std::string("INSERT INTO prefs VALUES('PlayerData', ") + value + ")";
        ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);

        auto store = platform::prefs::SqlitePrefs::Open(file, log);
        platform::headless::HeadlessApp app(testing_support::ShippedContent(), *store);
        auto& manager = app.runtime().CreateObject("data").AddComponent<LocalDataManager>();
        app.Frame();
        EXPECT_TRUE(manager.IsLoadOver);
        EXPECT_EQ(store->KindOf("PlayerData_Unreadable_1"), engine::PrefsKind::Other) << value;
        EXPECT_TRUE(app.HasLogItem(game::log_items::kRecordKeptAside, "PlayerData", "it holds a value that is not text",
                                   "PlayerData_Unreadable_1"));
        manager.SaveData();
        EXPECT_EQ(store->KindOf("PlayerData_Unreadable_1"), engine::PrefsKind::Other) << "the first save keeps it";
    }
}

}  // namespace
}  // namespace game
