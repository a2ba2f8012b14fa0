// Every scene of the game by name: the one place a scene name is spelled. Loading, routing, the
// music choice and the content check all use these, so a misspelt scene is a compile error.
#pragma once

#include <array>

namespace game {

inline constexpr const char* kSplashScene = "Splash";  // the first scene
inline constexpr const char* kTitleScene = "Logo";
inline constexpr const char* kNameScene = "Name";
inline constexpr const char* kStoryScene = "Story";
inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kEndScene = "End";

// In the order a game meets them.
inline constexpr std::array<const char*, 6> kAllScenes{kSplashScene, kTitleScene, kNameScene,
                                                       kStoryScene,  kMainScene,  kEndScene};

}  // namespace game
