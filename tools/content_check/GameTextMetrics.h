// The metrics the game draws its text with, for the validator's fit check.
#pragma once

#include <memory>
#include <string>

#include "engine/Platform.h"

namespace content_check {

// SDL_ttf over the game's Traditional Chinese face (through the desktop backend's text cache).
// When that face or the desktop backend is missing: the headless backend's fixed advances, and
// `note` says why the real metrics are not used.
std::unique_ptr<engine::ITextMetrics> OpenGameTextMetrics(std::string& note);

}  // namespace content_check
