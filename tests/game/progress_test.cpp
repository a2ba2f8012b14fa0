/*
 * Checks how a player's progress is loaded, changed and written back as one JSON text under
 * PlayerData, and what becomes of a text that cannot be read. Most tests fill the store first,
 * then add a manager and run a frame, which starts it and loads the record; after that they call
 * the manager and compare its fields with the stored text. A second manager in the same app reads
 * what the first one wrote. The other tests cover date stamps, the settings tables with their
 * built-in values, and the root that activates its managers in turn.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "game/LogItems.h"
#include "game/progress/LocalDataManager.h"
#include "game/progress/ProgressTables.h"
#include "game/progress/SingletonObject.h"
#include "game/scenes/PersistentRoot.h"
#include "tests/support/BuildNeeds.h"
#include "tests/support/TestApp.h"

namespace game {

// Passes calls on to the manager's two date conversions. It stands outside the unnamed namespace,
// where a friend declaration in game can name it.
struct LocalDataManagerTestAccess {
    static int DateTimeToStamp(std::time_t t) { return LocalDataManager::DateTimeToStamp(t); }
    static std::optional<std::time_t> StampToDateTime(const std::string& s) { return LocalDataManager::StampToDateTime(s); }
};

namespace {

// The framework builds this anew for each test, so no test sees another's store.
struct ProgressTest : ::testing::Test {
    testing_support::TestApp t;

    // A started manager over whatever the store holds now.
    LocalDataManager& StartManager(std::vector<int> xp = {600, 600, 500, 600, 100}) {
        // The tables must be in place before the frame below, because the start works out
        // ChapterXP_Arr from XP_Arr.
        auto& manager = t.runtime().CreateObject("data").AddComponent<LocalDataManager>();
        manager.Level_Arr = {1, 2, 3, 4, 5, 6};
        manager.XP_Arr = std::move(xp);
        t.app.Frame();
        return manager;
    }
    std::string Stored() { return t.prefs.GetString("PlayerData"); }
};

// The 24 thresholds are the chapters' episodes in a row, 6, 6, 5, 6 and 1, each chapter counting
// up in equal steps to its total.
TEST_F(ProgressTest, FreshStoreGivesNewGameAndTwentyFourThresholds) {
    auto& m = StartManager({605, 600, 500, 600, 100});
    EXPECT_TRUE(m.IsLoadOver);
    EXPECT_FALSE(m.Player_Data.PlayerName.has_value());
    EXPECT_EQ(m.Player_Data.FirstStatus, 0);
    ASSERT_EQ(m.ChapterXP_Arr.size(), 24u);
    // Chapter 0 has 605 XP over 6 episodes: the step is 605 / 6 = 100, so its last threshold is
    // 600 and not 605. The seventh entry is chapter 1's first step.
    EXPECT_EQ(std::vector<int>(m.ChapterXP_Arr.begin(), m.ChapterXP_Arr.begin() + 7),
              (std::vector<int>{100, 200, 300, 400, 500, 600, 100})) << "605 / 6 truncates before multiplying";
    // Chapters 0 and 1 take indices 0 to 11 and chapter 2 takes 12 to 16, so 16 is its fifth and
    // last step, 5 * 100. Index 23 is the single episode of chapter 4.
    EXPECT_EQ(m.ChapterXP_Arr[16], 500);
    EXPECT_EQ(m.ChapterXP_Arr[23], 100);
}

TEST_F(ProgressTest, EveryChangeSavesTheExactRecord) {
    auto& m = StartManager();
    m.SetName("小白主人", "小白🐰");
    m.SetFirstStatus(1);
    m.AddXP(30);
    // The rabbit lies beyond the 16-bit range, so it is written as two escapes, D83D and DC30.
    EXPECT_EQ(Stored(),
              R"({"PlayerName":"\u5C0F\u767D\u4E3B\u4EBA","PetName":"\u5C0F\u767D\uD83D\uDC30","Level":0,)"
              R"("FirstStatus":1,"Chapter":0,"StoryIndex":0,"XP":30,"Item":0,"IsAllEnd":0,"IsRemoveAds":0,"IsUnLockAuto":0})");
    // A new manager reads it back.
    auto& again = StartManager();
    EXPECT_EQ(again.Player_Data.PlayerName, "小白主人");
    EXPECT_EQ(again.Player_Data.PetName, "小白🐰");
    EXPECT_EQ(again.Player_Data.XP, 30);
}

TEST_F(ProgressTest, CapsAndProgress) {
    auto& m = StartManager();
    // Six boosts but a level of 5: the last one must change nothing.
    for (int i = 0; i < 6; ++i) m.TurboLevelUp();
    EXPECT_EQ(m.Player_Data.Level, 5);
    m.ResetTurboLevel();
    EXPECT_EQ(m.Player_Data.Level, 0);
    // Progress is measured against the chapter's whole 600 XP: 300 gives 0.5, and 300 more gives
    // exactly 1.
    m.AddXP(300);
    EXPECT_FLOAT_EQ(m.GetProgress(), 0.5f);
    m.AddXP(300);
    EXPECT_EQ(m.GetProgress(), 1.0f);
    // Starting from chapter 0, four of these reach chapter 4, the last, and the fifth stays there.
    for (int i = 0; i < 5; ++i) m.LevelUp();
    EXPECT_EQ(m.Player_Data.Chapter, 4);
    // At the last chapter the number no longer moves, but levelling up still clears the XP: 7
    // becomes 0.
    m.AddXP(7);
    m.LevelUp();
    EXPECT_EQ(m.Player_Data.Chapter, 4);
    EXPECT_EQ(m.Player_Data.XP, 0);
    EXPECT_NE(Stored().find(R"("Chapter":4,"StoryIndex":0,"XP":0)"), std::string::npos);
}

TEST_F(ProgressTest, SumsSaturateInsteadOfOverflowing) {
    t.prefs.SetString("PlayerData", R"({"XP":1100000000})");
    auto& m = StartManager();
    EXPECT_EQ(m.Player_Data.XP, 1100000000) << "the most XP a game can reach reads back";
    // Set directly, because a stored record with so much XP would be refused at load. The sum with
    // INT32_MAX does not fit in 32 bits and has to stop at the top.
    m.Player_Data.XP = INT32_MAX - 1;
    m.AddXP(INT32_MAX);
    EXPECT_EQ(m.Player_Data.XP, INT32_MAX);
    m.Player_Data.StoryIndex = INT32_MAX;
    m.StoryIndexUp();
    EXPECT_EQ(m.Player_Data.StoryIndex, INT32_MAX);
    EXPECT_NE(Stored().find(R"("XP":2147483647)"), std::string::npos);
}

TEST_F(ProgressTest, GameOverStartsOverAsCompleted) {
    auto& m = StartManager();
    m.SetName("a", "b");
    m.StoryIndexUp();
    m.TurboLevelUp();
    // Forgets the writes made so far, so that the count below is of GameOver's alone.
    t.recorded.writes.clear();
    m.GameOver();
    // With two commits, a kill between them could leave the mark set beside the old record, or a
    // fresh record without the mark.
    EXPECT_EQ(t.recorded.CommittedTogether().size(), 1u) << "the lasting mark and the new record commit together";
    EXPECT_EQ(t.prefs.GetInt("IsAllEnd"), 1);
    EXPECT_EQ(Stored(),
              R"({"PlayerName":null,"PetName":null,"Level":0,"FirstStatus":0,"Chapter":0,"StoryIndex":0,"XP":0,)"
              R"("Item":0,"IsAllEnd":1,"IsRemoveAds":0,"IsUnLockAuto":0})");
    // Clears the member in the record, which asks for the notice, and leaves the separate key as
    // it is.
    m.DialogLookOver();
    EXPECT_EQ(m.Player_Data.IsAllEnd, 0);
    EXPECT_EQ(t.prefs.GetInt("IsAllEnd"), 1) << "the lasting mark stays";
}

// A member the text lacks is no error: PetName stays without a value and IsUnLockAuto stays 0,
// while the members present are taken.
TEST_F(ProgressTest, OlderRecordWithoutAMemberKeepsItsDefault) {
    t.prefs.SetString("PlayerData", R"({"PlayerName":"Ann","StoryIndex":4,"XP":12})");
    auto& m = StartManager();
    EXPECT_EQ(m.Player_Data.PlayerName, "Ann");
    EXPECT_FALSE(m.Player_Data.PetName.has_value());
    EXPECT_EQ(m.Player_Data.StoryIndex, 4);
    EXPECT_EQ(m.Player_Data.IsUnLockAuto, 0);
}

TEST_F(ProgressTest, UnreadableRecordIsKeptAndANewGameStarts) {
    struct Case {
        std::string stored;
    };
    // The brackets balance, so this is well-formed JSON: it tests the depth of the nesting and not
    // broken syntax.
    const std::string deep = R"({"PlayerName":"A","FirstStatus":2,"Extra":)" + std::string(30000, '[') +
                             std::string(30000, ']') + "}";
    // Broken syntax, wrong types, values out of range and numbers too large for their member.
    // 4294967297 is 2^32 + 1: cut to 32 bits it would read as 1, a valid IsAllEnd, so the range
    // has to be checked before the conversion. 1100000001 is one more than the largest XP
    // accepted.
    for (const Case& c : {Case{"{not json"}, Case{R"({"XP":"many"})"}, Case{"[1,2]"}, Case{R"({"XP":1e400})"},
                          Case{R"({"Chapter":99})"}, Case{R"({"Level":-5})"}, Case{R"({"StoryIndex":2147483647})"},
                          Case{R"({"FirstStatus":3})"}, Case{R"({"IsAllEnd":2})"}, Case{deep},
                          Case{R"({"Item":18446744073709551615})"}, Case{R"({"IsAllEnd":4294967297})"},
                          Case{R"({"XP":2147483647})"}, Case{R"({"XP":1100000001})"}}) {
        // A new app for each case, so that the kept text and the log lines of one do not count in
        // the next.
        testing_support::TestApp local;
        local.prefs.SetString("PlayerData", c.stored);
        // The first name is taken, so the manager has to move on to number 2 and leave this text
        // alone.
        local.prefs.SetString("PlayerData_Unreadable_1", "an older unreadable record");
        auto& m = local.runtime().CreateObject("data").AddComponent<LocalDataManager>();
        // One XP for each episode of each chapter, the smallest totals that divide evenly.
        m.XP_Arr = {6, 6, 5, 6, 1};
        local.app.Frame();
        EXPECT_TRUE(m.IsLoadOver) << c.stored.substr(0, 60);
        EXPECT_EQ(m.Player_Data.XP, 0) << c.stored.substr(0, 60);
        EXPECT_EQ(local.prefs.GetString("PlayerData_Unreadable_1"), "an older unreadable record");
        EXPECT_EQ(local.prefs.GetString("PlayerData_Unreadable_2"), c.stored);
        const auto kept = local.app.LogItemLines(game::log_items::kRecordKeptAside);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0]->arguments.at(2), "PlayerData_Unreadable_2");
        m.AddXP(1);
        EXPECT_EQ(local.prefs.GetString("PlayerData_Unreadable_2"), c.stored) << "saving never touches the kept text";
    }
}

TEST_F(ProgressTest, RecordStoredAsAnIntegerIsKeptAsideNotOverwritten) {
    t.prefs.SetInt("PlayerData", 7);
    auto& m = StartManager();
    EXPECT_EQ(m.Player_Data.FirstStatus, 0);
    // The value keeps its kind when it is set aside, so it is still read as an integer.
    EXPECT_EQ(t.prefs.GetInt("PlayerData_Unreadable_1"), 7);
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kRecordKeptAside, "PlayerData", "it holds an integer, not text",
                                 "PlayerData_Unreadable_1"));
    m.AddXP(1);
    EXPECT_EQ(t.prefs.GetInt("PlayerData_Unreadable_1"), 7);
}

TEST_F(ProgressTest, AnUnreadableRecordThatCannotBeMovedAsideIsNeverOverwritten) {
    t.prefs.SetString("PlayerData", "{not json");
    // Makes the first write fail, which is the attempt to set the text aside.
    t.prefs.FailWrite(1, "disk I/O error");
    auto& m = StartManager();
    // The load still finishes, so the game can be played, but its progress must not be saved over
    // the only copy of the old text.
    EXPECT_TRUE(m.IsLoadOver);
    EXPECT_EQ(t.prefs.GetString("PlayerData"), "{not json");
    EXPECT_EQ(t.prefs.KindOf("PlayerData_Unreadable_1"), engine::PrefsKind::Absent);
    const auto left = t.app.LogItemLines(game::log_items::kRecordLeftInPlace);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->arguments.at(0), "PlayerData");
    EXPECT_EQ(left[0]->arguments.at(2), "PlayerData_Unreadable_1");
    m.SetName("a", "b");
    m.AddXP(1);
    EXPECT_EQ(t.prefs.GetString("PlayerData"), "{not json") << "the old record is never overwritten";
}

TEST_F(ProgressTest, AnUnreadableRecordIsKeptOnceHoweverOftenTheGameStarts) {
    t.prefs.SetString("PlayerData", "{not json");
    for (int launch = 0; launch < 3; ++launch) {
        testing_support::TestApp again;
        // Each launch is a new app given the store the last one left, and the store is handed back
        // after the frame. The first launch sets the text aside; the later two must not add
        // another copy.
        again.prefs = t.prefs;
        again.runtime().CreateObject("data").AddComponent<LocalDataManager>();
        again.app.Frame();
        t.prefs = again.prefs;
    }
    EXPECT_EQ(t.prefs.GetString("PlayerData_Unreadable_1"), "{not json");
    EXPECT_EQ(t.prefs.GetString("PlayerData_Unreadable_2"), "");
}

// Sets the process's time zone for a test and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied into a string of its own, because the setenv below may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // The C library takes up the changed variable when this is called.
        tzset();
    }
    ~TimeZone() {
        // No old value means TZ was not set at all. Then it is removed, since an empty TZ is not
        // the same as none.
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // A copy would put the old zone back a second time, perhaps in the middle of another test.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

// The stamp is the time plus its local offset less the offset at the epoch. In the eastern zone in
// summer that is -4 h less -5 h, one hour: 1690000000 + 3600 = 1690003600. At a constant offset
// the two cancel out.
TEST_F(ProgressTest, DateStampsCountTheLocalOffsetsAtTheEpochAndAtTheTime) {
    BUNNYTAP_NEEDS(timeZoneFromTz);
    struct Case {
        const char* zone;
        std::time_t time;
        int stamp;
    };
    constexpr std::time_t kWinter = 1'700'000'000;  // November 2023
    constexpr std::time_t kSummer = 1'690'000'000;  // July 2023
    const Case cases[] = {
        {"UTC0", kSummer, 1'690'000'000},
        {"CST-8", kSummer, 1'690'000'000},                   // the same offset at both ends
        {"EST5EDT,M3.2.0,M11.1.0", kWinter, 1'700'000'000},  // standard time, as at the epoch
        {"EST5EDT,M3.2.0,M11.1.0", kSummer, 1'690'003'600},  // summer time: an hour more
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each case starts from the process's own zone.
        TimeZone zone(c.zone);
        int stamp = LocalDataManagerTestAccess::DateTimeToStamp(c.time);
        EXPECT_EQ(stamp, c.stamp) << c.zone;
        EXPECT_EQ(LocalDataManagerTestAccess::StampToDateTime(std::to_string(stamp)), std::optional<std::time_t>(c.time))
            << c.zone;
    }
    // Digits followed by letters are refused as a whole and not read as 12.
    EXPECT_EQ(LocalDataManagerTestAccess::StampToDateTime("12ab"), std::nullopt);
}

// Each broken table keeps its built-in value, the others are taken; every problem names the file
// and the key.
TEST(ProgressTables, BrokenTablesAreReportedByKeyAndFallBack) {
    // section is the JSON object of the manager's settings; lines are the problems expected,
    // without the file name, which the loop puts in front.
    struct Case {
        const char* name;
        const char* section;
        ProgressTables expected;
        std::vector<std::string> lines;
    };
    const ProgressTables defaults;
    // Each case breaks different rules. 605 leaves 5 over when divided by 6. 2147483646 does
    // divide by 6, so only the limit on a chapter's total catches it. IsTest given as 1 is not
    // taken as true. In the last case only the missing table falls back, while XP_Arr and IsTest
    // come from the file.
    const Case cases[] = {
        {"against the rules", R"({"Level_Arr":[1,2,3,4,5,0],"XP_Arr":[600,605,500,600,100]})",
         defaults,
         {"LocalDataManager.Level_Arr[5]: 0 must be positive",
          "LocalDataManager.XP_Arr[1]: 605 is not a multiple of chapter 1's 6 episodes"}},
        {"values the conversion would change",
         R"({"Level_Arr":[1,2,3,4,6.5,8],"XP_Arr":[600,true,500,600,100],"IsTest":1})", defaults,
         {"LocalDataManager.Level_Arr: has the wrong type: entry 4: must be a whole number, but is 6.5",
          "LocalDataManager.XP_Arr: has the wrong type: entry 1: type must be number, but is boolean",
          "LocalDataManager.IsTest: has the wrong type: type must be boolean, but is number"}},
        {"values a chapter's taps would overflow",
         R"({"Level_Arr":[1,2,3,4,5,2147483647],"XP_Arr":[600,600,500,2147483646,100]})", defaults,
         {"LocalDataManager.Level_Arr[5]: 2147483647 is beyond the largest gain of a tap, 100000000",
          "LocalDataManager.XP_Arr[3]: 2147483646 is beyond the largest XP total of a chapter, 1000000000"}},
        {"one missing, one good", R"({"XP_Arr":[600,600,500,600,100],"IsTest":true})",
         {defaults.Level_Arr, {600, 600, 500, 600, 100}, true},
         {"LocalDataManager.Level_Arr: is missing"}},
    };
    for (const Case& c : cases) {
        engine::Log log;
        std::vector<std::string> lines;
        // Collects lines of all levels, so an unexpected message fails the comparison too.
        log.AddHandler([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
        // The JSON is parsed in memory; the path given here is the name that the messages carry.
        auto settings = GameSettings::FromJson(
            nlohmann::json::parse(std::string(R"({"LocalDataManager":)") + c.section + "}"),
            "content/settings.json");
        const ProgressTables tables = LoadProgressTables(settings, log);
        EXPECT_EQ(tables.Level_Arr, c.expected.Level_Arr) << c.name;
        EXPECT_EQ(tables.XP_Arr, c.expected.XP_Arr) << c.name;
        EXPECT_EQ(tables.IsTest, c.expected.IsTest) << c.name;
        std::vector<std::string> expected;
        for (const std::string& line : c.lines) expected.push_back("content/settings.json: " + line);
        // This closing line comes once, after the problems, however many there are. The comparison
        // below also checks the order.
        expected.push_back("content/settings.json: using the built-in value for each broken or missing one");
        EXPECT_EQ(lines, expected) << c.name;
    }
}

// A manager whose loading ends when the test sets ready. Update takes that over, so the change
// shows only after a frame, and IsLoadOver never goes back to false.
struct Loader : m_Singleton {
    bool ready = false;
    bool started = false;
    void Start() override { started = true; }
    void Update() override { IsLoadOver = IsLoadOver || ready; }
};

TEST_F(ProgressTest, RootActivatesManagersOneAfterAnother) {
    engine::GameObject* objects[2];
    Loader* loaders[2];
    SingletonObject* root;
    {
        engine::Runtime::BuildScope scope(t.runtime());
        auto& rootObject = t.runtime().CreateObject("root");
        root = &rootObject.AddComponent<SingletonObject>();
        for (int i = 0; i < 2; ++i) {
            objects[i] = &t.runtime().CreateObject(i == 0 ? "first" : "second", &rootObject);
            // Switched off before the loader is added, so only the root can bring it to life.
            objects[i]->SetActive(false);
            loaders[i] = &objects[i]->AddComponent<Loader>();
            root->Singleton_arr.push_back(loaders[i]);
        }
    }
    // Several frames pass without the first loader being ready, which shows that the root waits
    // for it and not for a number of frames.
    t.app.RunFrames(3);
    EXPECT_TRUE(objects[0]->activeSelf());
    EXPECT_FALSE(objects[1]->activeSelf()) << "second waits for the first";
    EXPECT_FALSE(root->IsLoadOver());
    loaders[0]->ready = true;
    // One frame might not be enough: if the root updates before the loader, it sees the finished
    // load a frame later.
    t.app.RunFrames(2);
    EXPECT_TRUE(objects[1]->activeSelf());
    loaders[1]->ready = true;
    t.app.RunFrames(2);
    EXPECT_TRUE(root->IsLoadOver());
    // The index has gone past the last manager, 2 of 2, which is what opens the gate.
    EXPECT_EQ(root->Current_Index, 2);
    EXPECT_TRUE(root->gameObject().isPersistent());
    EXPECT_EQ(t.runtime().screen().targetFrameRate, 60);
    EXPECT_EQ(t.runtime().screen().sleepTimeout, engine::Screen::NeverSleep);
}

TEST_F(ProgressTest, EmptyRootOpensAtOnceAndBuiltRootLoadsTheRecord) {
    SingletonObject* empty;
    {
        engine::Runtime::BuildScope scope(t.runtime());
        empty = &t.runtime().CreateObject("empty").AddComponent<SingletonObject>();
        // Left over from a scene file: the gate reads closed until the root's start counts again.
        empty->All_Index = 2;
        empty->Current_Index = 1;
    }
    // Index 1 of 2 reads as still loading.
    EXPECT_FALSE(empty->IsLoadOver());
    t.app.Frame();
    // The start counts Singleton_arr again, which is empty here, so 0 of 0 is open.
    EXPECT_TRUE(empty->IsLoadOver()) << "started with nothing to load";
    EXPECT_EQ(empty->All_Index, 0);

    t.prefs.SetString("PlayerData", R"({"FirstStatus":2})");
    // With empty settings the root has to manage on the built-in tables, and the record must still
    // load.
    auto& root = BuildPersistentRoot(t.runtime(), GameSettings::FromJson(nlohmann::json::object(), "settings.json"));
    t.app.RunFrames(3);
    EXPECT_TRUE(root.IsLoadOver());
    auto* data = t.runtime().FindObjectOfType<LocalDataManager>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Player_Data.FirstStatus, 2);
}

}  // namespace
}  // namespace game
