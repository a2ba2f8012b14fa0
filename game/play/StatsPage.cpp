/*
 * Formats the play statistics as text lines and shows them on the page. Show takes the kept
 * statistics, or a default record when none are found, has Lines build the texts and fills them in
 * before the page is activated. Both Show and Close end with a sound, which is skipped when no
 * audio control is found.
 */
#include "game/play/StatsPage.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/play/PlayStats.h"

namespace game {

namespace {

// 1234567 as 1,234,567.
std::string Grouped(int64_t value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: of 1234567, before the 2
        // (six left) and the 5 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string PlayTime(int64_t seconds) {
    // Leftover seconds are dropped: 3725 seconds are 62 minutes, shown as 1 hour 2 minutes.
    const int64_t minutes = seconds / 60;
    if (minutes < 60) return Grouped(minutes) + " 分鐘";
    return Grouped(minutes / 60) + " 小時 " + std::to_string(minutes % 60) + " 分鐘";
}

}  // namespace

std::vector<std::string> StatsPage::Lines(const PlayStatsData& s) {
    return {
        "點擊次數　" + Grouped(s.Taps) + " 次",
        "獲得經驗值　" + Grouped(s.XP) + " 點",
        "遊玩時間　" + PlayTime(s.PlaySeconds),
        "讀完的故事　" + Grouped(s.Episodes) + " 段",
        "完成遊戲　" + Grouped(s.Completed) + " 次",
        "拍下的照片　" + Grouped(s.Photos) + " 張",
        "看完的影片　" + Grouped(s.Videos) + " 部",
        "第一次遊玩　" + (s.FirstDay.empty() ? std::string("今天") : s.FirstDay),
    };
}

void StatsPage::Show() {
    PlayStatsData stats;
    if (auto* kept = FindPlayStats(runtime())) stats = kept->data();
    const auto lines = Lines(stats);
    // Stops at the shorter of the two lists, and an unset text is skipped.
    for (size_t i = 0; i < Line_List.size() && i < lines.size(); ++i)
        if (Line_List[i]) Line_List[i]->text = lines[i];
    gameObject().SetActive(true);
    PlaySound(sounds::kButton);
}

void StatsPage::Close() {
    gameObject().SetActive(false);
    PlaySound(sounds::kClose);
}

void StatsPage::PlaySound(const char* name) {
    if (auto* effects = runtime().FindObjectOfType<AudioControl>()) effects->PlayAudio(name);
}

}  // namespace game
