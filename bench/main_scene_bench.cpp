// The main scene's costs: one counted tap on the file store (the record saved twice) beside two
// bare UPSERTs of the same record text, one frame with 60 gain numbers in flight, and frames with
// one finger tapping beside five (one of them held, with hold-to-tap).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "game/GameApp.h"
#include "game/play/GamePlay.h"
#include "game/play/Num.h"
#include "game/play/NumPool.h"
#include "game/progress/LocalDataManager.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/support/TempDirectory.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content";
const std::string kRecord =
    R"({"PlayerName":"小明同學","PetName":"棉花糖","Level":3,"FirstStatus":2,"Chapter":2,"StoryIndex":14,)"
    R"("XP":41230,"Item":0,"IsAllEnd":0,"IsRemoveAds":0,"IsUnLockAuto":0})";

// The main scene of the shipped content, started as `--scene Main` does, on the given store.
struct MainScene {
    explicit MainScene(engine::IPrefs& prefs, const std::string& record) : app(kContent, prefs) {
        prefs.SetString("PlayerData", record);
        ok = game::StartGame(app.runtime(), "Main") && app.RunUntilScene("Main", 30);
        app.Frame();
        play = app.runtime().FindObjectOfType<game::GamePlay>();
        data = app.runtime().FindObjectOfType<game::LocalDataManager>();
        pool = app.runtime().FindObjectOfType<game::NumPool>();
        ok = ok && play && data && pool;
    }
    platform::headless::HeadlessApp app;
    bool ok = false;
    game::GamePlay* play = nullptr;
    game::LocalDataManager* data = nullptr;
    game::NumPool* pool = nullptr;
};

// A record far below the chapter's next threshold: chapter 2, after episode 14 (threshold 3500).
std::string FarFromThreshold() {
    return R"({"PlayerName":"小明同學","PetName":"棉花糖","Level":3,"FirstStatus":2,"Chapter":2,"StoryIndex":14,"XP":1000})";
}

void BM_TwoBareUpserts(benchmark::State& state) {
    testing_support::TempDirectory folder;
    engine::Log log;
    auto store = platform::prefs::SqlitePrefs::Open(platform::prefs::PrefsFileIn(folder.path()), log);
    if (!store) return state.SkipWithError("cannot open a store in the temporary folder");
    std::string records[] = {kRecord, kRecord};
    records[1].replace(records[1].find("41230"), 5, "41234");
    // A tap writes one new text twice (AddXP, then SaveData); the next tap a different one.
    size_t next = 0;
    for (auto _ : state) {
        store->SetString("PlayerData", records[next]);
        store->SetString("PlayerData", records[next]);
        next ^= 1;
    }
}

void BM_CountedTap(benchmark::State& state) {
    testing_support::TempDirectory folder;
    engine::Log log;
    auto store = platform::prefs::SqlitePrefs::Open(platform::prefs::PrefsFileIn(folder.path()), log);
    if (!store) return state.SkipWithError("cannot open a store in the temporary folder");
    MainScene scene(*store, FarFromThreshold());
    if (!scene.ok) return state.SkipWithError("the main scene did not start");
    auto& record = scene.data->Player_Data;
    const int threshold = scene.data->ChapterXP_Arr[static_cast<size_t>(record.StoryIndex)];
    for (auto _ : state) {
        scene.play->Click();
        // Kept below the threshold, and the number idle again, as a second later.
        if (record.XP > threshold - 100) record.XP = 1000;
        for (auto* num : scene.pool->Num_Pool) num->SetEnabled(false);
    }
    if (!scene.play->IsClick) state.SkipWithError("a threshold was reached");
}

void BM_FrameWith60Numbers(benchmark::State& state) {
    platform::prefs::MemoryPrefs prefs;
    MainScene scene(prefs, FarFromThreshold());
    if (!scene.ok) return state.SkipWithError("the main scene did not start");
    constexpr int kInFlight = 60;
    for (int i = 0; i < kInFlight; ++i) scene.pool->GetNum(4, {0, static_cast<float>(i) / kInFlight});
    if (scene.pool->Num_Pool.size() != kInFlight) return state.SkipWithError("the pool did not grow to 60");
    for (auto _ : state) {
        // Numbers that have finished start again, so 60 are always in flight.
        for (auto* num : scene.pool->Num_Pool)
            if (!num->enabled()) num->SetValue(4, {0, 0});
        scene.app.Frame();
    }
    state.counters["numbers"] = static_cast<double>(scene.pool->Num_Pool.size());
}

// Frames with presses on the room, on the memory store: one finger tapping (pressed one frame,
// released the next) beside five fingers, the first held down with hold-to-tap on and the other
// four tapping.
void BM_FrameTapping(benchmark::State& state) {
    const int fingers = static_cast<int>(state.range(0));
    platform::prefs::MemoryPrefs prefs;
    prefs.SetInt("HoldToTap", fingers > 1 ? 1 : 0);
    MainScene scene(prefs, FarFromThreshold());
    if (!scene.ok) return state.SkipWithError("the main scene did not start");
    auto& record = scene.data->Player_Data;
    const int threshold = scene.data->ChapterXP_Arr[static_cast<size_t>(record.StoryIndex)];
    auto at = [](int finger) { return engine::Vec2{140.0f + 110.0f * static_cast<float>(finger), 1000}; };
    const int firstTapping = fingers > 1 ? 1 : 0;
    if (fingers > 1) scene.app.PointerDown(at(0), 0);
    bool pressed = false;
    int64_t taps = 0;
    for (auto _ : state) {
        for (int finger = firstTapping; finger < fingers; ++finger) {
            if (pressed) scene.app.PointerUp(at(finger), finger);
            else scene.app.PointerDown(at(finger), finger);
        }
        pressed = !pressed;
        const int before = record.XP;
        scene.app.Frame();
        taps += record.XP - before;
        if (record.XP > threshold - 100) record.XP = 1000;
    }
    if (!scene.play->IsClick) state.SkipWithError("a threshold was reached");
    const int gain = scene.data->Level_Arr[static_cast<size_t>(record.Level)];
    state.counters["taps/frame"] = static_cast<double>(taps) / gain / static_cast<double>(state.iterations());
    state.counters["numbers"] = static_cast<double>(scene.pool->Num_Pool.size());
}

BENCHMARK(BM_TwoBareUpserts);
BENCHMARK(BM_CountedTap);
BENCHMARK(BM_FrameWith60Numbers);
BENCHMARK(BM_FrameTapping)->Arg(1)->Arg(5);

}  // namespace
