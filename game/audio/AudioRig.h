// The game's audio objects, made once per run: the sound-effect player and the two music
// channels, each on its own object with its output, below one persistent root "AudioRoot".
//
// The root is its own persistent object, not a child of SingletonObject: the ending destroys
// SingletonObject and loads a fresh title, and the music and effects must keep sounding through
// that (one set of channels, never none and never two). Everything that plays sound finds the
// players by type, so it does not matter which scene made them.
#pragma once

#include "engine/Runtime.h"

namespace game {

inline constexpr const char* kAudioRootName = "AudioRoot";

// Creates the audio root on the first call; later calls return the same root.
engine::GameObject& EnsureAudio(engine::Runtime& runtime);

}  // namespace game
