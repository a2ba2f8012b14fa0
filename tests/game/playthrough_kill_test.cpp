// The game killed at random moments while it plays through, again and again on one data folder:
// each start opens the store, reads the record, and finds every write the game was told had
// been saved, with no episode end written in part.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <random>
#include <sstream>

#include "game/GameApp.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/game/playthrough_driver.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// Passes every call on to the file store and tells the parent, one line each, what it is about to
// write ("W key value") and when what it has written so far has been saved ("C"): after a write
// outside a batch, after the outermost batch.
class ReportingPrefs final : public engine::IPrefs {
public:
    ReportingPrefs(engine::IPrefs& store, FILE* reports) : store_(store), reports_(reports) {}

    int32_t GetInt(const std::string& key) override { return store_.GetInt(key); }
    std::string GetString(const std::string& key) override { return store_.GetString(key); }
    void SetInt(const std::string& key, int32_t value) override {
        Report("W\t" + key + "\ti" + std::to_string(value));
        store_.SetInt(key, value);
        if (depth_ == 0) Report("C");
    }
    void SetString(const std::string& key, const std::string& value) override {
        Report("W\t" + key + "\ts" + value);
        store_.SetString(key, value);
        if (depth_ == 0) Report("C");
    }
    void DeleteAll() override { std::abort(); }  // the playthrough never erases the store
    engine::PrefsKind KindOf(const std::string& key) override { return store_.KindOf(key); }
    engine::PrefsEntries Entries() override { return store_.Entries(); }
    void MoveValue(const std::string&, const std::string&) override { std::abort(); }
    void BeginBatch() override {
        ++depth_;
        store_.BeginBatch();
    }
    void EndBatch() override {
        store_.EndBatch();
        if (--depth_ == 0) Report("C");
    }
    std::string FirstWriteFailure() const override { return store_.FirstWriteFailure(); }
    int WriteFailureCount() const override { return store_.WriteFailureCount(); }
    void Report(const std::string& line) {
        std::fputs((line + "\n").c_str(), reports_);
        std::fflush(reports_);
    }

private:
    engine::IPrefs& store_;
    FILE* reports_;
    int depth_ = 0;
};

// The child: starts the game on the data folder and plays until the next round's main scene
// has shown its completion notice ("D"), or until it is killed.
[[noreturn]] void Play(const fs::path& file, int reportPipe) {
    FILE* reports = fdopen(reportPipe, "w");
    engine::Log log;
    auto store = platform::prefs::SqlitePrefs::Open(file, log);
    if (!store) _exit(2);
    ReportingPrefs prefs(*store, reports);
    platform::headless::HeadlessApp app(testing_support::ShippedContent(), prefs);
    if (!game::StartGame(app.runtime())) _exit(3);
    playthrough::Driver player(app);
    for (int step = 0; step < 400000; ++step) {
        player.Step();
        if (player.completionNotices > 0 && store->GetInt("IsAllEnd") == 1) {
            prefs.Report("D");
            _exit(0);
        }
    }
    _exit(4);
}

using Value = std::string;  // "i5" or "s{...}"

Value Stored(engine::IPrefs& store, const std::string& key, char kind) {
    return kind == 'i' ? "i" + std::to_string(store.GetInt(key)) : "s" + store.GetString(key);
}

TEST(PlaythroughKill, EveryAcknowledgedWriteAndWholeEpisodeEndsSurviveRandomKills) {
    testing_support::TempDirectory folder;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> linesBeforeKill(1, 400);
    std::map<std::string, Value> acknowledged;
    int starts = 0, kills = 0, lostWrites = 0, halfWrittenEnds = 0;
    bool completed = false;
    for (int round = 0; round < 200 && !completed; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            Play(file, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        ++starts;
        FILE* lines = fdopen(pipeEnds[0], "r");
        std::vector<std::pair<std::string, Value>> pending;  // written, not yet reported saved
        const int killAfter = linesBeforeKill(random);
        bool killed = false;
        char buffer[1 << 16];
        for (int count = 0; std::fgets(buffer, sizeof buffer, lines); ++count) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n') line.pop_back();
            if (line == "C") {
                for (auto& [key, value] : pending) acknowledged[key] = value;
                pending.clear();
            } else if (line == "D") {
                completed = true;
            } else if (line.rfind("W\t", 0) == 0) {
                const size_t tab = line.find('\t', 2);
                pending.emplace_back(line.substr(2, tab - 2), line.substr(tab + 1));
            }
            if (!killed && !completed && count == killAfter) {
                kill(child, SIGKILL);
                killed = true;
            }
        }
        std::fclose(lines);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (killed && WIFSIGNALED(status)) ++kills;
        else ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << " status " << status;

        // The next start: the store opens cleanly and holds every acknowledged write, or the
        // write that was under way when the kill came, if it made it.
        engine::Log log;
        std::vector<std::string> errors;
        log.AddHandler([&](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
        });
        auto store = platform::prefs::SqlitePrefs::Open(file, log);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
        std::map<std::string, Value> underWay;
        for (auto& [key, value] : pending) underWay[key] = value;
        for (const auto& [key, value] : acknowledged) {
            const Value now = Stored(*store, key, value[0]);
            const auto late = underWay.find(key);
            if (now != value && (late == underWay.end() || now != late->second)) {
                ++lostWrites;
                ADD_FAILURE() << "round " << round << ": " << key << " holds " << now << ", acknowledged " << value;
            } else if (now != value) {
                acknowledged[key] = now;  // the write under way had committed
            }
        }
        const std::string text = store->GetString("PlayerData");
        game::PlayerData record;
        std::string error;
        if (!text.empty()) {
            ASSERT_TRUE(engine::ReadJson(text, record, error)) << error;
        }
        bool whole = record.FirstStatus < 2 || store->GetInt("Diary_Status_4") == 1;
        for (int episode = 1; episode <= record.StoryIndex; ++episode)
            whole = whole && store->GetInt("Diary_Status_" + std::to_string(episode + 4)) == 1;
        if (!whole) {
            ++halfWrittenEnds;
            ADD_FAILURE() << "round " << round << ": an episode end is half written: " << text;
        }
    }
    EXPECT_TRUE(completed) << "the playthrough did not finish in " << starts << " starts";
    EXPECT_GE(kills, 10);
    std::printf("[ figures  ] %d starts, %d kills, %d lost writes, %d half-written episode ends, %zu keys checked\n",
                starts, kills, lostWrites, halfWrittenEnds, acknowledged.size());
}

}  // namespace
