// Which files of a story folder are episodes. The catalogue takes every text file the folder
// lists, in name order, as episode 0, 1, ...; only the first 24 ".json" files are meant to be.
// The catalogue logs every other file and the content validator reports it, by this one rule.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace game {

inline constexpr const char* kStoryFileExtension = ".json";

// Why the file at this position of the listing is not one of the episodes; empty when it is one.
std::string NotAnEpisode(const std::filesystem::path& file, size_t position);

}  // namespace game
