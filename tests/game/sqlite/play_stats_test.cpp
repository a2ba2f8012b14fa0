// The play statistics: what counts, the JSON kept under "Stats", its writes (at most once a
// second, at scene changes, when going away and at the end; none per tap), a restart, a kill, and a stored value
// that cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include "game/LogItems.h"
#include "game/play/PlayStats.h"
#include "game/play/StatsPage.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/game/main_scene_fixture.h"
#include "tests/support/KillAfterReports.h"
#include "tests/support/TempDirectory.h"

namespace main_scene {
namespace {

game::PlayStatsData StoredStats(engine::IPrefs& prefs) {
    game::PlayStatsData stats;
    std::string error;
    EXPECT_TRUE(game::StatsFromJson(prefs.GetString("Stats"), stats, error)) << error;
    return stats;
}

int StatsWrites(const testing_support::RecordingPrefs& recorded) {
    int writes = 0;
    for (const auto& write : recorded.writes) writes += write.rfind("Stats=", 0) == 0;
    return writes;
}

TEST_F(MainSceneTest, TapsAndXpCountWithoutAWriteOfTheirOwnAndSurviveARestart) {
    Open(Record(0, 0, 0, 2));  // 3 XP a tap
    t.app.RunSeconds(1.5f);
    const int writesBefore = StatsWrites(t.recorded);
    for (int tap = 0; tap < 20; ++tap) t.app.Tap({360, 900});  // 40 frames, 0.67 s
    EXPECT_LE(StatsWrites(t.recorded) - writesBefore, 1) << "at most one write a second, not one a tap";
    t.app.RunSeconds(1.1f);
    auto stats = StoredStats(t.prefs);
    EXPECT_EQ(stats.Taps, 20);
    EXPECT_EQ(stats.XP, 60);
    EXPECT_GE(stats.PlaySeconds, 3);
    EXPECT_EQ(stats.FirstDay.size(), 10u);
    const std::string firstDay = stats.FirstDay;

    // A new run on the same store goes on counting from there.
    platform::headless::HeadlessApp again(testing_support::ShippedContent(), t.prefs);
    ASSERT_TRUE(game::StartGame(again.runtime(), "Main"));
    ASSERT_TRUE(again.RunUntilScene("Main", 30));
    again.RunSeconds(kFadeIn);
    again.Tap({360, 900});
    auto* counted = game::FindPlayStats(again.runtime());
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->data().Taps, 21);
    EXPECT_EQ(counted->data().FirstDay, firstDay);
}

// A hidden tab may run no further frame and be discarded: going away writes what was counted at once.
TEST_F(MainSceneTest, GoingAwayWritesTheCountsAtOnce) {
    Open(Record(0, 0, 0, 2));
    t.app.RunSeconds(1.1f);
    t.app.Tap({360, 900});
    t.app.Tap({360, 900});
    EXPECT_NE(StoredStats(t.prefs).Taps, 2) << "counted in memory only, before the next second's write";
    t.runtime().SetAway(true);  // between frames, as a browser reports a hidden tab
    EXPECT_EQ(StoredStats(t.prefs).Taps, 2);
}

TEST_F(MainSceneTest, AStoredValueThatCannotBeReadIsKeptAsideAndCountingStartsAgain) {
    t.prefs.SetString("Stats", R"({"Taps":"many"})");
    Open(Record(0, 0, 0));
    EXPECT_EQ(t.prefs.GetString("Stats_Unreadable_1"), R"({"Taps":"many"})");
    const auto kept = t.app.LogItemLines(game::log_items::kStatsKeptAside);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->arguments.at(2), "Stats_Unreadable_1");
    t.app.Tap({360, 900});
    t.app.RunSeconds(1.1f);
    EXPECT_EQ(StoredStats(t.prefs).Taps, 1);
    EXPECT_NE(Stored().find(R"("XP":1)"), std::string::npos) << "the record is untouched";
}

TEST_F(MainSceneTest, TheSettingsRowsStoreTheTapOptionsAndTheStatisticsPageShowsTheCounts) {
    Open(Record(0, 0, 0));
    TapPlayArea(3);
    Press("SettingBtn");
    t.app.RunSeconds(0.6f);
    Press("HoldToTap_On");
    Press("TapSound_Off");
    EXPECT_EQ(t.prefs.GetInt("HoldToTap"), 1);
    EXPECT_EQ(t.prefs.GetInt("TapSound"), 0);
    Press("Stats_Btn");
    EXPECT_EQ(TextOf("Stats_Line_0"), "點擊次數　3 次");
    EXPECT_EQ(TextOf("Stats_Line_1"), "獲得經驗值　3 點");
    Press("Stats_Close");
    EXPECT_FALSE(Shown("StatsPage"));
    EXPECT_EQ(game::StatsPage::Lines({1234567, 0, 3725, 0, 0, 0, 0, ""})[0], "點擊次數　1,234,567 次");
    EXPECT_EQ(game::StatsPage::Lines({0, 0, 3725, 0, 0, 0, 0, ""})[2], "遊玩時間　1 小時 2 分鐘");
}

TEST(PlayStatsJson, ReadsWhatItWritesAndRejectsWhatIsNoCount) {
    game::PlayStatsData stats{12, 30, 61, 2, 1, 3, 4, "2026-12-25"};
    game::PlayStatsData read;
    std::string error;
    ASSERT_TRUE(game::StatsFromJson(game::StatsToJson(stats), read, error)) << error;
    EXPECT_EQ(read, stats);
    for (const char* bad : {"[]", "{\"Photos\":-1}", "{\"Videos\":1.5}", "{\"FirstDay\":3}", "{"}) {
        EXPECT_FALSE(game::StatsFromJson(bad, read, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// The game killed while tapping: the record keeps every tap, the statistics all but at most the
// last second of them. The child reports each frame's tap count; 60 frames are one second.
TEST(PlayStatsKill, AKillLosesAtMostTheLastSecondOfStatistics) {
    testing_support::TempDirectory folder;
    const auto file = folder / "prefs.sqlite3";
    const auto player = testing_support::KillAfterReports(180, 0, [&](const auto& report) {
        engine::Log log;
        auto store = platform::prefs::SqlitePrefs::Open(file, log);
        if (!store) _exit(2);
        store->SetString("PlayerData", Record(0, 0, 0));
        platform::headless::HeadlessApp app(testing_support::ShippedContent(), *store);
        if (!game::StartGame(app.runtime(), "Main") || !app.RunUntilScene("Main", 30)) _exit(3);
        app.RunSeconds(MainSceneTest::kFadeIn);
        for (int tap = 0; tap < 250; ++tap) {  // below the first threshold of 300
            app.Tap({360, 900});
            app.Frame();
            report(tap + 1);
        }
        _exit(0);
    });
    const int64_t taps = player.lastReported;

    engine::Log log;
    auto store = platform::prefs::SqlitePrefs::Open(file, log);
    ASSERT_TRUE(store);
    const std::string record = store->GetString("PlayerData");
    const int xp = std::stoi(record.substr(record.find("\"XP\":") + 5));
    EXPECT_GE(xp, taps) << "every reported tap is in the record";
    const auto stats = StoredStats(*store);
    constexpr int kTapsPerSecond = 20;  // a tap every three frames
    EXPECT_GE(stats.Taps, xp - kTapsPerSecond - 1) << "record XP " << xp;
    EXPECT_LE(stats.Taps, xp);
}

}  // namespace
}  // namespace main_scene
