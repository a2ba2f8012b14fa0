// The persistent ad manager over the built-in local ad network, made once per run from the
// "AdManager" {IsTest, AppKey, RewardedVideoId, InterstitialId, BannerId} and "LocalAdNetwork"
// {Fill, LoadDelaySeconds, VideoSeconds} sections of the settings. The key and the identifiers
// are never written to the log.
#pragma once

#include "engine/Runtime.h"
#include "game/settings/GameSettings.h"

namespace game {

class AdManager;

inline constexpr const char* kAdRootName = "AdManager";

// Creates the ad manager on the first call; later calls return the same one.
AdManager& EnsureAds(engine::Runtime& runtime, const GameSettings& settings);

}  // namespace game
