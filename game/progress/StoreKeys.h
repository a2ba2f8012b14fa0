// Every key of the preference store: the one place a stored key is spelled or built. Keys with a
// number in them join their parts with the number in plain decimal ("Picture_" + 3 + "_Status").
// The data model's spellings ("SE_Stuats", "BGM_Stuats") are the stored keys and stay as they are.
// Tests spell the keys out themselves, so they check this table instead of repeating it.
#pragma once

#include <concepts>
#include <string>

namespace game::store_keys {

inline constexpr const char* kPlayerData = "PlayerData";                        // the record, JSON text
inline constexpr const char* kPlayerDataUnreadablePrefix = "PlayerData_Unreadable_";  // + n: kept aside
inline constexpr const char* kAllEnd = "IsAllEnd";                    // 1: the ending was completed once
inline constexpr const char* kCurrentDay = "CurrentDay";              // Unix seconds as text
inline constexpr const char* kSoundMuted = "SE_Stuats";               // 1: sound effects muted
inline constexpr const char* kMusicMuted = "BGM_Stuats";              // 1: music muted
inline constexpr const char* kCurrentStory = "Current_Story";         // the catalogue's first selection
inline constexpr const char* kInterstitialCount = "Interstitial_Num";  // 0..9
// First-time hints of the main scene, 1 once shown; a new round (after the ending) clears them.
inline constexpr const char* kTapHintShown = "Hint_Tap_Status";
inline constexpr const char* kPhotoHintShown = "Hint_Photo_Status";
inline constexpr const char* kRoundHints[] = {kTapHintShown, kPhotoHintShown};
inline constexpr const char* kPauseWhenAway = "PauseWhenAway";        // 0: play on when away; absent: 1
inline constexpr const char* kHoldToTap = "HoldToTap";              // 1: a held press taps 5 times a second
inline constexpr const char* kTapSound = "TapSound";                // 0: counted taps make no sound (absent: 1)
inline constexpr const char* kTapPop = "TapPop";                    // 0: no gain numbers pop up (absent: 1)
inline constexpr const char* kHaptics = "Haptics";                  // 0: taps do not vibrate (absent: 1)
inline constexpr const char* kAutoChapter = "AutoChapter";          // the chapter a video bought auto mode for; -1: none
inline constexpr const char* kStats = "Stats";                      // the play statistics, JSON text
inline constexpr const char* kStatsUnreadablePrefix = "Stats_Unreadable_";  // + n: kept aside
// The reader's options, each a step number (story/ReadingSettings.h).
inline constexpr const char* kTextSpeed = "TextSpeed";  // 0..4, slow to instant
inline constexpr const char* kAutoSpeed = "AutoSpeed";  // 0..2, slow to fast
inline constexpr const char* kTextSize = "TextSize";    // 0..2, standard to largest
// The pet's photo marks are keyed by the animation's own name (pet/AnimationNames.h).

std::string DiaryStatusKey(std::integral auto entry) { return "Diary_Status_" + std::to_string(entry); }
std::string PictureStatusKey(std::integral auto picture) { return "Picture_" + std::to_string(picture) + "_Status"; }
std::string ChapterStoryStatusKey(std::integral auto episode) {
    return "ChapterStory_" + std::to_string(episode) + "_Status";
}
// How many lines of the episode, from its first, the player has read (never lowered).
std::string StoryReadLinesKey(std::integral auto episode) { return "Story_" + std::to_string(episode) + "_ReadLines"; }

}  // namespace game::store_keys
