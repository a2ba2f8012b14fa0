// What the player has done, counted for the statistics page: taps, XP earned, play time, episodes
// read, games completed, photos taken, videos watched and the first day played. Kept as JSON text
// under one key, written at most once a second while something changed, at every scene change,
// when the window or tab goes away and when the game ends, so a crash loses at most the last
// second and a hidden tab that is discarded loses nothing; a tap only counts in memory
// and never adds a write of its own. A stored value that cannot be read is kept aside, as the
// record is, and counting starts again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Runtime.h"

namespace game {

struct PlayStatsData {
    int64_t Taps = 0;
    int64_t XP = 0;
    int64_t PlaySeconds = 0;
    int64_t Episodes = 0;
    int64_t Completed = 0;
    int64_t Photos = 0;
    int64_t Videos = 0;
    std::string FirstDay;  // YYYY-MM-DD, local time

    bool operator==(const PlayStatsData&) const = default;
};

std::string StatsToJson(const PlayStatsData& stats);
// False, with the reason, when the text is not a statistics object.
bool StatsFromJson(const std::string& text, PlayStatsData& stats, std::string& error);

class PlayStats : public engine::Component {
public:
    static constexpr float kWriteSeconds = 1;

    void CountTap(int xp);
    void CountEpisode();
    void CountCompletion();
    void CountPhoto();
    void CountVideo();
    const PlayStatsData& data() const { return data_; }
    // Writes what changed since the last write.
    void Save();
    // Reads the statistics from the store again (after the store was replaced), dropping what
    // was not written.
    void Reload();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Load();
    void Changed() { dirty_ = true; }

    PlayStatsData data_;
    bool dirty_ = false;
    float sinceWrite_ = 0;
    double playTime_ = 0;  // seconds, with the fraction not yet counted
    std::string scene_;
    int awayListener_ = 0;
};

// The statistics on an object of their own that lives for the whole run, made on first use.
PlayStats& EnsurePlayStats(engine::Runtime& runtime);
// The run's statistics, or nullptr when the game has none (a scene tested on its own).
PlayStats* FindPlayStats(engine::Runtime& runtime);

}  // namespace game
