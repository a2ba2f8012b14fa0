// `bunnytap export FILE` and `bunnytap import FILE` from the outside: a save taken elsewhere
// restores the store key for key, and a file that fails any check changes nothing.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"

namespace {

namespace fs = std::filesystem;
using app_test::RunProgram;

const fs::path kProgram = BUNNYTAP_EXECUTABLE;
const std::string kRecord =
    R"({"PlayerName":"\u5C0F\u660E","PetName":"\u6E6F\u5713","Level":2,"FirstStatus":2,"Chapter":1,"StoryIndex":7,"XP":1234,"Item":0,"IsAllEnd":0,"IsRemoveAds":0,"IsUnLockAuto":1})";

// Works with several data folders side by side in one scratch folder. The tests open the stores
// directly to set them up and compare them, and run the program itself for the export and import
// between.
class SaveCommands : public testing::Test {
protected:
    // Adds no folders of its own: each test passes --data itself, or leaves it out on purpose.
    app_test::ProgramResult Run(std::vector<std::string> arguments) { return RunProgram(kProgram, arguments, scratch_); }
    fs::path Data(const char* name) { return scratch_ / name; }
    // The caller owns the connection, which lasts as long as the returned pointer. Used as a
    // temporary, as in Entries, it is closed at the end of the statement, before the program runs
    // on the same folder.
    std::unique_ptr<platform::prefs::SqlitePrefs> Store(const fs::path& data) {
        fs::create_directories(data);
        auto store = platform::prefs::SqlitePrefs::Open(platform::prefs::PrefsFileIn(data), log_);
        EXPECT_TRUE(store);
        return store;
    }
    // A game part-way through, with a key from a newer version.
    void Seed(const fs::path& data) {
        auto store = Store(data);
        store->SetString("PlayerData", kRecord);
        store->SetInt("SE_Stuats", 1);
        store->SetInt("Diary_Status_3", 1);
        store->SetInt("Picture_12_Status", 1);
        store->SetInt("ch2", 1);
        store->SetString("CurrentDay", "1766640000");
        store->SetString("FromANewerVersion", "值");
    }
    platform::prefs::PrefsEntries Entries(const fs::path& data) { return Store(data)->Entries(); }
    std::string Exported(const fs::path& data) {
        // The file stays behind as save.json, and the import tests read it from there; a second
        // export replaces it.
        const fs::path file = scratch_ / "save.json";
        auto result = Run({"export", file.string(), "--data", data.string()});
        EXPECT_EQ(result.status, 0) << result.err;
        return app_test::ReadFile(file);
    }
    fs::path Write(const std::string& text, const char* name = "bad.json") {
        app_test::WriteFile(scratch_ / name, text);
        return scratch_ / name;
    }
    static size_t CountBackups(const fs::path& data) {
        size_t count = 0;
        // Adds the result of a comparison, so each file name with the prefix counts as 1.
        for (const auto& entry : fs::directory_iterator(data))
            count += entry.path().filename().string().starts_with("bunnytap-save-before-import-");
        return count;
    }

    app_test::TempDirectory scratch_;
    engine::Log log_;
};

TEST_F(SaveCommands, ExportThenImportElsewhereGivesTheSameStoreKeyForKey) {
    Seed(Data("first"));
    const std::string text = Exported(Data("first"));
    EXPECT_NE(text.find("\"format\": \"bunnytap-save\""), std::string::npos);
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos);
    EXPECT_LT(text.find("\"CurrentDay\""), text.find("\"Diary_Status_3\"")) << "keys in order";

    // Onto a folder with a game of its own: that game is kept beside the store first.
    { Store(Data("second"))->SetInt("SE_Stuats", 0); }
    // Here --data comes before the command, while Exported puts it after, so both orders are
    // exercised.
    auto result = Run({"--data", Data("second").string(), "import", (scratch_ / "save.json").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("key \"FromANewerVersion\" is not one this version of the game reads; it is kept"),
              std::string::npos)
        << result.err;
    // Compares the whole stores: SE_Stuats was 0 in the second folder and must now be 1, and the
    // key the game does not know must have come across too.
    EXPECT_EQ(Entries(Data("second")), Entries(Data("first")));
    ASSERT_EQ(CountBackups(Data("second")), 1u);
    for (const auto& entry : fs::directory_iterator(Data("second"))) {
        if (entry.path().filename().string().starts_with("bunnytap-save-before-import-")) {
            // The backup must hold the value from before the import, 0, which shows it was taken
            // before the store was overwritten.
            EXPECT_NE(app_test::ReadFile(entry.path()).find("\"SE_Stuats\": 0"), std::string::npos);
        }
    }
}

TEST_F(SaveCommands, ExportReadsTheStoreWhileTheGameHoldsIt) {
    Seed(Data("first"));
    auto running = Store(Data("first"));  // the game's connection, open and writing
    std::string problem;
    const auto lock = platform::prefs::DataFolderLock::Take(Data("first"), problem);
    ASSERT_TRUE(lock) << problem;
    // Written after the connection was opened and while it is still open, so the export must see a
    // running game's latest value, not just what Seed left behind.
    running->SetInt("Diary_Status_4", 1);
    EXPECT_NE(Exported(Data("first")).find("\"Diary_Status_4\": 1"), std::string::npos);

    // save.json was exported from this very store a moment ago and is valid, so only the lock can
    // be the reason for the refusal. No backup may appear either: the lock comes first.
    auto result = Run({"import", (scratch_ / "save.json").string(), "--data", Data("first").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("the game is already running"), std::string::npos) << result.err;
    EXPECT_EQ(CountBackups(Data("first")), 0u);
}

struct BadSave {
    const char* name;
    std::string text;  // empty: the case makes its own file
    const char* message;
};

TEST_F(SaveCommands, AFileThatFailsAnyCheckChangesNothingAndSaysWhy) {
    Seed(Data("first"));
    const std::string good = Exported(Data("first"));
    // Makes a bad file by changing the first match in a copy of the good export. The check that
    // the text occurs keeps a case from testing an unchanged, valid file should the export's
    // layout change.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Each case spoils one thing. The record is JSON inside a JSON string, so its quotes appear in
    // the file with a backslash, which doubles the escapes for StoryIndex. 4294967297 is 2^32 + 1:
    // cut to 32 bits it would be 1, the value already stored, so only the error can reveal it. For
    // the record of the wrong kind, the rest of the old text becomes the value of a key x, which
    // keeps the JSON well formed.
    const BadSave cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "not a save file"},
        {"another format", replaced("bunnytap-save", "other-save"), "\"format\" is not \"bunnytap-save\""},
        {"a later version", replaced("\"version\": 1", "\"version\": 2"), "version 2 is not one this game reads"},
        {"a counter out of range", replaced("\\\"StoryIndex\\\":7", "\\\"StoryIndex\\\":99"),
         "key \"PlayerData\": the record cannot be read: member \"StoryIndex\": 99 is outside 0..23"},
        {"a value of the wrong kind", replaced("\"SE_Stuats\": 1", "\"SE_Stuats\": \"1\""),
         "key \"SE_Stuats\": holds text where the game keeps an integer"},
        {"a value of no kind", replaced("\"ch2\": 1", "\"ch2\": [1]"), "key \"ch2\": holds array"},
        {"an integer beyond 32 bits", replaced("\"ch2\": 1", "\"ch2\": 4294967297"), "beyond a 32-bit integer"},
        {"a record of the wrong kind", replaced("\"PlayerData\": \"", "\"PlayerData\": 5, \"x\": \""),
         "key \"PlayerData\": holds an integer where the game keeps text"},
        {"50 MB", "", "far larger than a save file"},
        {"a folder", "", "is a folder, not a save file"},
        {"missing", "", "no such file"},
    };
    // Taken once: no case may change the store, so one comparison after the loop covers them all.
    const auto before = Entries(Data("first"));
    for (const auto& c : cases) {
        fs::path file = scratch_ / "bad.json";
        // The cases share one path, and one of them leaves a folder there. The missing case relies
        // on this removal, as it creates nothing itself.
        fs::remove_all(file);
        if (c.name == std::string("50 MB")) {
            std::string big = good;
            // The padding goes in as a member of its own before prefs, so the file stays
            // well-formed JSON and is wrong only in its size: 50 << 20 is 52428800 bytes.
            big.insert(big.find("\"prefs\""), "\"padding\": \"" + std::string(50u << 20, 'x') + "\", ");
            Write(big);
        } else if (c.name == std::string("a folder")) {
            fs::create_directories(file);
        } else if (!c.text.empty()) {
            Write(c.text);
        }
        auto result = Run({"import", file.string(), "--data", Data("first").string()});
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.name << ": " << result.err;
        EXPECT_NE(result.err.find("the saved game was not changed"), std::string::npos) << c.name;
    }
    EXPECT_EQ(Entries(Data("first")), before);
    // The checks must all come before the backup, or each refused file would leave one behind.
    EXPECT_EQ(CountBackups(Data("first")), 0u);
}

TEST_F(SaveCommands, ExportNeedsAStoreAndAFileAndOnlyTheDataOption) {
    // This folder was never created. A missing store is a failure with status 1, and no empty
    // output file may be left; the wrong command lines below give 2.
    auto missing = Run({"export", (scratch_ / "out.json").string(), "--data", Data("nothing").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("there is no saved game there"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(scratch_ / "out.json"));
    EXPECT_EQ(Run({"export"}).status, 2);
    auto mixed = Run({"export", "out.json", "--headless"});
    EXPECT_EQ(mixed.status, 2);
    EXPECT_NE(mixed.err.find("export and import take only --data"), std::string::npos) << mixed.err;
}

}  // namespace
