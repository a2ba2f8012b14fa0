// What one save costs the game: the whole player record written under one key of the file store,
// bare and through the record manager's AddXP (which also builds the record's text).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Json.h"
#include "game/progress/LocalDataManager.h"
#include "platform/headless/HeadlessApp.h"
#include "engine/Log.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/support/TempDirectory.h"

namespace {

std::string RecordText(int32_t xp) {
    return engine::JsonObjectWriter()
        .Add("PlayerName", std::string("小明同學"))
        .Add("PetName", std::string("棉花糖"))
        .Add("Level", 3)
        .Add("FirstStatus", 2)
        .Add("Chapter", 2)
        .Add("StoryIndex", 14)
        .Add("XP", xp)
        .Add("Item", 0)
        .Add("IsAllEnd", 0)
        .Add("IsRemoveAds", 0)
        .Add("IsUnLockAuto", 0)
        .Text();
}

// A file store in a fresh temporary folder, removed afterwards.
class TempStore {
public:
    TempStore() { store_ = platform::prefs::SqlitePrefs::Open(platform::prefs::PrefsFileIn(folder_.path()), log_); }
    platform::prefs::SqlitePrefs* get() { return store_.get(); }

private:
    testing_support::TempDirectory folder_;
    engine::Log log_;
    std::unique_ptr<platform::prefs::SqlitePrefs> store_;
};

void BM_BareUpsert(benchmark::State& state) {
    TempStore store;
    if (!store.get()) return state.SkipWithError("cannot open a store in the temporary folder");
    // Alternate two records so that every write changes the stored text, as taps do.
    const std::string records[] = {RecordText(41230), RecordText(41236)};
    size_t next = 0;
    for (auto _ : state) {
        store.get()->SetString("PlayerData", records[next]);
        next ^= 1;
    }
    state.counters["record_bytes"] = static_cast<double>(records[0].size());
}

void BM_AddXP(benchmark::State& state) {
    TempStore store;
    if (!store.get()) return state.SkipWithError("cannot open a store in the temporary folder");
    store.get()->SetString("PlayerData", RecordText(41230));
    platform::headless::HeadlessApp app(std::filesystem::temp_directory_path(), *store.get());
    auto& manager = app.runtime().CreateObject("LocalDataManager").AddComponent<game::LocalDataManager>();
    manager.XP_Arr = {600, 600, 500, 600, 100};
    app.Frame();
    int step = 6;
    for (auto _ : state) {
        manager.AddXP(step);
        step = -step;
    }
}
BENCHMARK(BM_BareUpsert);
BENCHMARK(BM_AddXP);

}  // namespace

BENCHMARK_MAIN();
