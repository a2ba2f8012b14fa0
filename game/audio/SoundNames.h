// Every sound effect and music track the game plays by name: the one place they are spelled, used
// by the players and by the content check, which requires each of them in the pack.
#pragma once

#include <array>

namespace game::sounds {

// Sound effects, under "Audio/SE".
inline constexpr const char* kButton = "se_button";
inline constexpr const char* kClose = "se_close";
inline constexpr const char* kNext = "se_next";
inline constexpr const char* kOk = "se_ok";
inline constexpr const char* kEnter = "se_enter";
inline constexpr const char* kStart = "se_start";
inline constexpr const char* kPhoto = "TalkPhoto";
inline constexpr const char* kPop = "water-drop1";
inline constexpr const char* kTap = "se_tap";  // a counted tap, soft
inline constexpr std::array kAllEffects{kButton, kClose, kNext, kOk, kEnter, kStart, kPhoto, kPop, kTap};

// Music tracks, under "Audio/BGM": the naming screen's, the main scene's two and the reset track.
inline constexpr const char* kNamingTrack = "bgm_02";
inline constexpr const char* kMainTrack = "bgm_04";
inline constexpr const char* kLastChapterTrack = "bgm_05";
inline constexpr const char* kResetTrack = "BGM00";
inline constexpr std::array kAllTracks{kNamingTrack, kMainTrack, kLastChapterTrack, kResetTrack};

}  // namespace game::sounds
