#include "game/story/ReadingSettings.h"

#include <algorithm>
#include <string>

#include "game/LogItems.h"


namespace game {

namespace {

constexpr std::array<float, 5> kTypingIntervals{0.1f, 0.07f, 0.05f, 0.025f, 0.0f};

struct AutoPace {
    float base;
    float perCharacter;
};
// Readers of Chinese take in about five to eight characters a second.
constexpr std::array<AutoPace, 3> kAutoPaces{{{1.5f, 0.15f}, {1.0f, 0.1f}, {0.6f, 0.06f}}};

int32_t Clamped(int32_t step, const ReadingOption& option) {
    return std::clamp(step, int32_t{0}, option.steps - 1);
}

}  // namespace

int32_t ReadStep(engine::IPrefs& prefs, engine::Log& log, const ReadingOption& option) {
    const engine::PrefsKind kind = prefs.KindOf(option.key);
    if (kind == engine::PrefsKind::Absent) return option.defaultStep;
    const int32_t stored = kind == engine::PrefsKind::Integer ? prefs.GetInt(option.key) : -1;
    if (kind == engine::PrefsKind::Integer && stored >= 0 && stored < option.steps) return stored;
    const std::string found = kind == engine::PrefsKind::Integer ? std::to_string(stored) : "not a number";
    log.Error(log_items::kReadingStepOutOfRange, option.key, found, option.steps - 1, option.defaultStep);
    return option.defaultStep;
}

void WriteStep(engine::IPrefs& prefs, const ReadingOption& option, int32_t step) {
    prefs.SetInt(option.key, Clamped(step, option));
}

float TypingInterval(int32_t textSpeedStep) {
    return kTypingIntervals[static_cast<size_t>(Clamped(textSpeedStep, kTextSpeedOption))];
}

float AutoForwardDelay(int32_t autoSpeedStep, size_t characters) {
    const AutoPace& pace = kAutoPaces[static_cast<size_t>(Clamped(autoSpeedStep, kAutoSpeedOption))];
    return pace.base + pace.perCharacter * static_cast<float>(characters);
}

}  // namespace game
