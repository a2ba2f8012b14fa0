// A font file as SDL_ttf reads it: FreeType asks for a few bytes at a time, each time somewhere
// else (a glyph's outline, its entry in an offset table), and through a buffered C stream every
// such read cost a seek and a read of the system's. Here a read is served from a few blocks of the
// file kept in memory, the one read longest ago making way, and a seek is only a position.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace platform::sdl {

// A stream over the file that closes it when SDL_ttf is done with it (open the font with
// `freesrc` set); nullptr, with `error` saying why, when the file cannot be opened.
SDL_RWops* OpenFontFile(const std::filesystem::path& file, std::string& error);

}  // namespace platform::sdl
