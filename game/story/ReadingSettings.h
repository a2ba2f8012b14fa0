// The reader's options for the story: text speed, auto-forward speed and text size, each stored as
// a step number. A stored value that is not one of its option's steps is logged and read as the
// option's default; the defaults play the story as it always played.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/progress/StoreKeys.h"

namespace game {

struct ReadingOption {
    const char* key;
    int32_t steps;
    int32_t defaultStep;
};

inline constexpr ReadingOption kTextSpeedOption{store_keys::kTextSpeed, 5, 2};
inline constexpr ReadingOption kAutoSpeedOption{store_keys::kAutoSpeed, 3, 1};
inline constexpr ReadingOption kTextSizeOption{store_keys::kTextSize, 3, 0};

// The settings page's names for the steps, slow to fast (text size: story/StoryLayout.h).
inline constexpr std::array<const char*, 5> kTextSpeedLabels{"很慢", "慢", "標準", "快", "立即"};
inline constexpr std::array<const char*, 3> kAutoSpeedLabels{"慢", "標準", "快"};

int32_t ReadStep(engine::IPrefs& prefs, engine::Log& log, const ReadingOption& option);
void WriteStep(engine::IPrefs& prefs, const ReadingOption& option, int32_t step);

// Seconds per typed character at a text speed step; 0 means the whole line shows at once.
float TypingInterval(int32_t textSpeedStep);

// How long auto-forward lets a fully shown line of that many characters stand: a base and a time
// per character, set for reading Chinese at the step's pace.
float AutoForwardDelay(int32_t autoSpeedStep, size_t characters);

// With auto-forward on, how long a date card stands before it goes on by itself.
inline constexpr float kAutoDateCardDelay = 2.0f;

}  // namespace game
