// `bunnytap export FILE` and `bunnytap import FILE`: the saved game of a data folder to and from
// a save file.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// Writes the store, read at one moment (also while a game runs on the folder), to the file.
int ExportSave(const std::filesystem::path& dataFolder, const std::filesystem::path& file, std::ostream& out,
               std::ostream& err);
// Checks the file whole, keeps the store as it was in "bunnytap-save-before-import-<time>.json"
// beside it, then replaces the store in one batch. Refused while a game runs on the folder.
int ImportSave(const std::filesystem::path& dataFolder, const std::filesystem::path& file, std::ostream& out,
               std::ostream& err);

}  // namespace app
