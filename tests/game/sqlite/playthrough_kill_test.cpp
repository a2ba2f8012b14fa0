// The game killed while it plays through, again and again: each start opens the store, reads the
// record, and finds every write the game was told had been saved, with no episode end written in
// part. Kills come at random moments of a whole playthrough, and at every write and commit that
// follows a write failing at an episode end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <random>
#include <sstream>

#include "game/GameApp.h"
#include "game/SceneNames.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/game/playthrough_driver.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// What a child does besides playing, in the operations it asks of the store from its start (each
// write of a key and each commit of a batch, counted from 1).
struct Plan {
    int failWrite = 0;   // this operation, a write, fails once, as on a disk full for a moment
    int killBefore = 0;  // the child kills itself as this operation is about to reach the store
    int stopAfter = 0;   // the child exits once this many operations are done (0: at the game's end)
    std::string scene;   // where the game starts (empty: at the splash, as for a player)
    std::string stopAfterSaving;  // or once a batch that writes this key has been saved
};

// Passes every call on to the file store and tells the parent, one line each, what it is about to
// do: "W key value" before a write, "B" when a batch begins, "K" before it commits; then whether
// what it has written so far has been saved ("C") or dropped ("F"): after a write outside a batch,
// after the outermost batch.
class ReportingPrefs final : public engine::IPrefs {
public:
    ReportingPrefs(platform::prefs::SqlitePrefs& store, FILE* reports, Plan plan)
        : store_(store), reports_(reports), plan_(plan) {}

    int32_t GetInt(const std::string& key) override { return store_.GetInt(key); }
    std::string GetString(const std::string& key) override { return store_.GetString(key); }
    void SetInt(const std::string& key, int32_t value) override {
        Write(key, "W\t" + key + "\ti" + std::to_string(value), [&] { store_.SetInt(key, value); });
    }
    void SetString(const std::string& key, const std::string& value) override {
        Write(key, "W\t" + key + "\ts" + value, [&] { store_.SetString(key, value); });
    }
    void DeleteAll() override { std::abort(); }  // the playthrough never erases the store
    engine::PrefsKind KindOf(const std::string& key) override { return store_.KindOf(key); }
    engine::PrefsEntries Entries() override { return store_.Entries(); }
    void MoveValue(const std::string&, const std::string&) override { std::abort(); }
    void BeginBatch() override {
        if (depth_++ == 0) {
            Report("B");
            failuresBefore_ = store_.WriteFailureCount();
        }
        store_.BeginBatch();
    }
    void EndBatch() override {
        if (depth_ == 1) {
            Report("K");
            Operation();
        }
        store_.EndBatch();
        if (--depth_ > 0) return;
        savedTheKey_ = savedTheKey_ || (batchWritesTheKey_ && store_.WriteFailureCount() == failuresBefore_);
        batchWritesTheKey_ = false;
        ReportOutcome();
    }
    std::string FirstWriteFailure() const override { return store_.FirstWriteFailure(); }
    int WriteFailureCount() const override { return store_.WriteFailureCount(); }

    void Report(const std::string& line) {
        std::fputs((line + "\n").c_str(), reports_);
        std::fflush(reports_);
    }
    bool PlanDone() const {
        return depth_ == 0 && ((plan_.stopAfter > 0 && operations_ >= plan_.stopAfter) || savedTheKey_);
    }

private:
    template <class Apply>
    void Write(const std::string& key, const std::string& line, Apply apply) {
        Report(line);
        batchWritesTheKey_ = batchWritesTheKey_ || (depth_ > 0 && key == plan_.stopAfterSaving);
        if (depth_ == 0) failuresBefore_ = store_.WriteFailureCount();
        Operation();
        if (operations_ == plan_.failWrite) store_.FailWrite(1, "database or disk is full");
        apply();
        if (depth_ == 0) ReportOutcome();
    }
    void Operation() {
        if (++operations_ == plan_.killBefore) kill(getpid(), SIGKILL);
    }
    void ReportOutcome() { Report(store_.WriteFailureCount() == failuresBefore_ ? "C" : "F"); }

    platform::prefs::SqlitePrefs& store_;
    FILE* reports_;
    Plan plan_;
    int depth_ = 0;
    int operations_ = 0;
    int failuresBefore_ = 0;
    bool batchWritesTheKey_ = false;
    bool savedTheKey_ = false;
};

// The child: starts the game on the data folder and plays until its plan is done, or until the
// next round's main scene has shown its completion notice ("D"), or until it is killed.
[[noreturn]] void Play(const fs::path& file, int reportPipe, Plan plan) {
    FILE* reports = fdopen(reportPipe, "w");
    engine::Log log;
    auto store = platform::prefs::SqlitePrefs::Open(file, log);
    if (!store) _exit(2);
    ReportingPrefs prefs(*store, reports, plan);
    platform::headless::HeadlessApp app(testing_support::ShippedContent(), prefs);
    if (!game::StartGame(app.runtime(), plan.scene)) _exit(3);
    playthrough::Driver player(app);
    for (int step = 0; step < 400000; ++step) {
        player.Step();
        if (prefs.PlanDone()) _exit(0);
        if (player.completionNotices > 0 && store->GetInt("IsAllEnd") == 1) {
            prefs.Report("D");
            _exit(0);
        }
    }
    _exit(4);
}

using Value = std::string;  // "i5" or "s{...}"
using Values = std::map<std::string, Value>;

// One child's run as the parent saw it.
struct ChildRun {
    std::vector<std::string> lines;
    Values underWay;  // written when the run ended, neither saved nor dropped yet
    bool killed = false;
    bool completed = false;
};

// Plays one child on the store at `file`, killing it after `killAfterLines` report lines when
// given; what it reported saved is added to `acknowledged`.
ChildRun PlayChild(const fs::path& file, Plan plan, Values& acknowledged, int killAfterLines = -1) {
    ChildRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe";
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Play(file, pipeEnds[1], plan);
    }
    close(pipeEnds[1]);
    FILE* reports = fdopen(pipeEnds[0], "r");
    std::vector<std::pair<std::string, Value>> pending;  // written, not yet reported saved
    char buffer[1 << 16];
    bool killedByParent = false;
    for (int count = 0; std::fgets(buffer, sizeof buffer, reports); ++count) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        run.lines.push_back(line);
        if (line == "C") {
            for (auto& [key, value] : pending) acknowledged[key] = value;
            pending.clear();
        } else if (line == "F") {
            pending.clear();
        } else if (line == "D") {
            run.completed = true;
        } else if (line.rfind("W\t", 0) == 0) {
            const size_t tab = line.find('\t', 2);
            pending.emplace_back(line.substr(2, tab - 2), line.substr(tab + 1));
        }
        if (!killedByParent && !run.completed && count == killAfterLines) {
            kill(child, SIGKILL);
            killedByParent = true;
        }
    }
    std::fclose(reports);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!run.killed) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    }
    for (auto& [key, value] : pending) run.underWay[key] = value;
    return run;
}

Value Stored(engine::IPrefs& store, const std::string& key, char kind) {
    return kind == 'i' ? "i" + std::to_string(store.GetInt(key)) : "s" + store.GetString(key);
}

struct Damage {
    int lostWrites = 0;
    bool halfWrittenEnd = false;
};

// The next start: the store opens cleanly and holds every acknowledged write, or the write that
// was under way when the run ended, if it made it (then that one counts as acknowledged); the
// record's episodes each have their diary pages.
Damage CheckStore(const fs::path& file, Values& acknowledged, const Values& underWay, const std::string& where) {
    Damage damage;
    engine::Log log;
    std::vector<std::string> errors;
    log.AddHandler([&](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error) errors.push_back(text);
    });
    auto store = platform::prefs::SqlitePrefs::Open(file, log);
    if (!store) {
        ADD_FAILURE() << where << ": the store does not open";
        return damage;
    }
    EXPECT_TRUE(errors.empty()) << where << ": " << errors.front();
    for (const auto& [key, value] : acknowledged) {
        const Value now = Stored(*store, key, value[0]);
        const auto late = underWay.find(key);
        if (now != value && (late == underWay.end() || now != late->second)) {
            ++damage.lostWrites;
            ADD_FAILURE() << where << ": " << key << " holds " << now << ", acknowledged " << value;
        } else if (now != value) {
            acknowledged[key] = now;
        }
    }
    const std::string text = store->GetString("PlayerData");
    game::PlayerData record;
    std::string error;
    if (!text.empty() && !engine::ReadJson(text, record, error)) {
        ADD_FAILURE() << where << ": " << error;
        return damage;
    }
    bool whole = true;
    for (int entry = 0; entry <= 4 && record.FirstStatus >= 2; ++entry)
        whole = whole && store->GetInt("Diary_Status_" + std::to_string(entry)) == 1;
    for (int episode = 1; episode <= record.StoryIndex; ++episode)
        whole = whole && store->GetInt("Diary_Status_" + std::to_string(episode + 4)) == 1;
    if (!whole) {
        damage.halfWrittenEnd = true;
        ADD_FAILURE() << where << ": an episode end is half written: " << text;
    }
    return damage;
}

TEST(PlaythroughKill, EveryAcknowledgedWriteAndWholeEpisodeEndsSurviveRandomKills) {
    testing_support::TempDirectory folder;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> linesBeforeKill(1, 400);
    Values acknowledged;
    int starts = 0, kills = 0, lostWrites = 0, halfWrittenEnds = 0;
    bool completed = false;
    for (int round = 0; round < 200 && !completed; ++round) {
        ++starts;
        const ChildRun run = PlayChild(file, {}, acknowledged, linesBeforeKill(random));
        completed = run.completed;
        kills += run.killed;
        const Damage damage = CheckStore(file, acknowledged, run.underWay, "round " + std::to_string(round));
        lostWrites += damage.lostWrites;
        halfWrittenEnds += damage.halfWrittenEnd;
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(completed) << "the playthrough did not finish in " << starts << " starts";
    EXPECT_GE(kills, 10);
    std::printf("[ figures  ] %d starts, %d kills, %d lost writes, %d half-written episode ends, %zu keys checked\n",
                starts, kills, lostWrites, halfWrittenEnds, acknowledged.size());
}

// A batch in a run's report lines: its operations (writes, then the commit) and whether it was kept.
struct Batch {
    int firstOperation = 0;
    int commit = 0;
    std::vector<std::string> keys;
    bool saved = false;
};

std::vector<Batch> BatchesOf(const ChildRun& run) {
    std::vector<Batch> batches;
    int operation = 0;
    bool open = false;
    for (const std::string& line : run.lines) {
        if (line == "B") {
            batches.push_back({operation + 1, 0, {}, false});
            open = true;
        } else if (line.rfind("W\t", 0) == 0) {
            ++operation;
            if (open) batches.back().keys.push_back(line.substr(2, line.find('\t', 2) - 2));
        } else if (line == "K") {
            batches.back().commit = ++operation;
        } else if ((line == "C" || line == "F") && open) {
            batches.back().saved = line == "C";
            open = false;
        }
    }
    return batches;
}

bool EndsEpisode(const Batch& batch, const std::string& diaryKey) {
    return std::find(batch.keys.begin(), batch.keys.end(), diaryKey) != batch.keys.end();
}

std::optional<Batch> FirstEpisodeEnd(const ChildRun& run, const std::string& diaryKey, int after = 0) {
    for (const Batch& batch : BatchesOf(run))
        if (batch.firstOperation > after && EndsEpisode(batch, diaryKey)) return batch;
    return std::nullopt;
}

// The data folder as a run left it, copied for each of the runs that start from it.
void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

// A write failing at an episode end (the prologue's, the first episode's), then room on the disk
// again: the end is written whole with the next
// save, and a kill just after the failure or at any write or commit of that save leaves no episode
// end in part and loses no acknowledged write. Every run starts at the title from the store as it
// was just before that episode's end.
TEST(PlaythroughKill, AKillAtEveryWriteOfAnEpisodeEndWrittenAgainLeavesItWholeOrNotWritten) {
    int runs = 0, kills = 0, lostWrites = 0, halfWrittenEnds = 0;
    for (const char* diaryKey : {"Diary_Status_4", "Diary_Status_5"}) {
        testing_support::TempDirectory before, folder;
        const fs::path file = platform::prefs::PrefsFileIn(folder.path());
        Values acknowledgedBefore;
        {
            Values ignored;
            const ChildRun plain = PlayChild(platform::prefs::PrefsFileIn(before.path()),
                                             {0, 0, 0, game::kTitleScene, diaryKey}, ignored);
            const std::optional<Batch> end = FirstEpisodeEnd(plain, diaryKey);
            ASSERT_TRUE(end) << "no batch writes " << diaryKey;
            fs::remove_all(before.path());
            PlayChild(platform::prefs::PrefsFileIn(before.path()), {0, 0, end->firstOperation - 1, game::kTitleScene, {}},
                      acknowledgedBefore);
        }
        CopyFolder(before.path(), folder.path());
        Values ignored = acknowledgedBefore;
        const std::optional<Batch> episodeEnd = FirstEpisodeEnd(PlayChild(file, {0, 0, 0, game::kTitleScene, diaryKey}, ignored), diaryKey);
        ASSERT_TRUE(episodeEnd) << "no batch writes " << diaryKey << " after a start from the store before it";

        // Any failing write drops the batch whole, as the store's own tests show: the first will do.
        {
            const int failing = episodeEnd->firstOperation;
            const std::string failure = std::string(diaryKey) + ", write " + std::to_string(failing) + " failing";
            CopyFolder(before.path(), folder.path());
            Values acknowledged = acknowledgedBefore;
            const ChildRun failed = PlayChild(file, {failing, 0, 0, game::kTitleScene, diaryKey}, acknowledged);
            ++runs;
            const std::optional<Batch> again = FirstEpisodeEnd(failed, diaryKey, failing);
            ASSERT_TRUE(again && again->saved) << failure << ": the episode end is not written again";
            CheckStore(file, acknowledged, failed.underWay, failure);

            std::vector<int> killPoints{failing + 1};
            for (int operation = again->firstOperation; operation <= again->commit + 1; ++operation)
                killPoints.push_back(operation);
            for (int killAt : killPoints) {
                const std::string where = failure + ", killed at operation " + std::to_string(killAt);
                CopyFolder(before.path(), folder.path());
                Values killedAcknowledged = acknowledgedBefore;
                const ChildRun killed = PlayChild(file, {failing, killAt, killAt, game::kTitleScene, {}}, killedAcknowledged);
                ++runs;
                EXPECT_TRUE(killed.killed) << where;
                kills += killed.killed;
                const Damage damage = CheckStore(file, killedAcknowledged, killed.underWay, where);
                lostWrites += damage.lostWrites;
                halfWrittenEnds += damage.halfWrittenEnd;
                if (HasFatalFailure()) return;
            }
        }
    }
    std::printf("[ figures  ] %d runs, %d kills, %d lost writes, %d half-written episode ends\n", runs, kills,
                lostWrites, halfWrittenEnds);
}

}  // namespace
