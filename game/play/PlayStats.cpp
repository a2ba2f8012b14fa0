/*
 * Keeps the counters in memory and writes them through one path. The Count methods change data_
 * and mark it dirty; Update, the away listener and OnDestroy call Save, which does nothing unless
 * something is dirty. Awake loads the stored text before it registers the listener.
 * EnsurePlayStats puts the component on a persistent object, so the counters carry on across
 * scenes.
 */
#include "game/play/PlayStats.h"

#include <ctime>

#include "engine/Json.h"
#include "engine/WallClock.h"
#include "game/LogItems.h"
#include "game/progress/StoreKeys.h"

namespace game {

namespace {

constexpr const char* kObjectName = "PlayStats";

std::string Today(const engine::WallClock& clock) {
    const std::time_t now = clock.Now();
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
}

}  // namespace

std::string StatsToJson(const PlayStatsData& s) {
    nlohmann::ordered_json json{{"Taps", s.Taps},         {"XP", s.XP},         {"PlaySeconds", s.PlaySeconds},
                                {"Episodes", s.Episodes}, {"Completed", s.Completed}, {"Photos", s.Photos},
                                {"Videos", s.Videos},     {"FirstDay", s.FirstDay}};
    return json.dump();
}

// Reads into a local value and hands it over only at the end, so on failure stats keeps what it
// held.
bool StatsFromJson(const std::string& text, PlayStatsData& stats, std::string& error) {
    nlohmann::json json;
    if (!engine::ParseJson(text, nlohmann::json::value_t::object, json, error)) return false;
    PlayStatsData read;
    // A missing key passes and leaves the field at 0, so text without it still loads. For a
    // present key 3 passes, while -1 and 3.5 fail with the key named in error.
    auto count = [&](const char* key, int64_t& field) {
        auto found = json.find(key);
        if (found == json.end()) return true;
        if (!found->is_number_integer() || found->get<int64_t>() < 0) {
            error = std::string("\"") + key + "\" is not a count";
            return false;
        }
        field = found->get<int64_t>();
        return true;
    };
    if (!count("Taps", read.Taps) || !count("XP", read.XP) || !count("PlaySeconds", read.PlaySeconds) ||
        !count("Episodes", read.Episodes) || !count("Completed", read.Completed) || !count("Photos", read.Photos) ||
        !count("Videos", read.Videos))
        return false;
    if (auto day = json.find("FirstDay"); day != json.end()) {
        if (!day->is_string()) {
            error = "\"FirstDay\" is not text";
            return false;
        }
        read.FirstDay = day->get<std::string>();
    }
    stats = std::move(read);
    return true;
}

void PlayStats::Awake() {
    Load();
    scene_ = runtime().activeSceneName();
    awayListener_ = runtime().AddAwayListener([this](bool away) {
        if (away) Save();
    });
}

void PlayStats::Load() {
    engine::IPrefs& prefs = runtime().prefs();
    const engine::PrefsKind kind = prefs.KindOf(store_keys::kStats);
    // The reason logged when the stored value is not a string, since StatsFromJson, which would
    // replace it, is then not called.
    std::string error = "it is not text";
    if (kind == engine::PrefsKind::String && StatsFromJson(prefs.GetString(store_keys::kStats), data_, error)) return;
    if (kind != engine::PrefsKind::Absent) {
        std::string aside;
        // Tries suffixes 1, 2, 3 and so on until a key is free, so a value set aside earlier is
        // not overwritten.
        for (int n = 1; aside.empty() || prefs.KindOf(aside) != engine::PrefsKind::Absent; ++n)
            aside = store_keys::kStatsUnreadablePrefix + std::to_string(n);
        prefs.MoveValue(store_keys::kStats, aside);
        runtime().log().Error(log_items::kStatsKeptAside, store_keys::kStats, error, aside);
    }
    data_ = PlayStatsData{};
    data_.FirstDay = Today(runtime().wallClock());
    // Marks the fresh statistics dirty so that FirstDay is stored even if nothing is counted.
    Changed();
}

void PlayStats::Reload() {
    // Cleared first because a successful Load leaves the flag alone, and a leftover one would
    // cause a needless write.
    dirty_ = false;
    Load();
}

void PlayStats::CountTap(int xp) {
    ++data_.Taps;
    data_.XP += xp;
    Changed();
}

void PlayStats::CountEpisode() {
    ++data_.Episodes;
    Changed();
}

void PlayStats::CountCompletion() {
    ++data_.Completed;
    Changed();
}

void PlayStats::CountPhoto() {
    ++data_.Photos;
    Changed();
}

void PlayStats::CountVideo() {
    ++data_.Videos;
    Changed();
}

void PlayStats::Update() {
    engine::Runtime& rt = runtime();
    const float seconds = rt.time().unscaledDeltaTime();
    // Time away from the game (another window, a hidden tab) is not play time.
    if (!rt.away()) {
        playTime_ += seconds;
        if (playTime_ >= 1) {
            // Only whole seconds move to the counter and the fraction stays: 2.25 adds 2 and
            // leaves 0.25.
            const auto whole = static_cast<int64_t>(playTime_);
            data_.PlaySeconds += whole;
            playTime_ -= static_cast<double>(whole);
            Changed();
        }
    }
    // Runs on while nothing is dirty, since Save resets it only when it writes. A change after a
    // quiet spell is therefore written at the next Update, not a second later.
    sinceWrite_ += seconds;
    if (rt.activeSceneName() != scene_) {
        scene_ = rt.activeSceneName();
        Save();
    } else if (sinceWrite_ >= kWriteSeconds) {
        Save();
    }
}

void PlayStats::Save() {
    if (!dirty_) return;
    dirty_ = false;
    sinceWrite_ = 0;
    runtime().prefs().SetString(store_keys::kStats, StatsToJson(data_));
}

void PlayStats::OnDestroy() {
    // The listener captures this, so it must be gone before the component is.
    runtime().RemoveAwayListener(awayListener_);
    Save();
}

PlayStats& EnsurePlayStats(engine::Runtime& runtime) { return runtime.EnsurePersistent<PlayStats>(kObjectName); }

PlayStats* FindPlayStats(engine::Runtime& runtime) { return runtime.FindInstance<PlayStats>(); }

}  // namespace game
