// Save files in a folder (the data folder on the desktop): kept by writing a new file and renaming
// it into place, so a crash never leaves half a file; the newest export is the one imported.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SaveFiles.h"

namespace platform::prefs {

// Reads a save file whole, refusing a folder, a missing file and one beyond kMaxSaveFileBytes.
engine::ChosenSaveFile ReadSaveFileText(const std::filesystem::path& file);

// Writes file through a temporary file beside it, flushed to disk before the rename. False with
// error when it could not (nothing is left behind then).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string& error);

class SaveFolder final : public engine::ISaveFiles {
public:
    using IsExportName = std::function<bool(std::string_view fileName)>;
    SaveFolder(std::filesystem::path folder, IsExportName isExport)
        : folder_(std::move(folder)), isExport_(std::move(isExport)) {}

    std::string Keep(const std::string& fileName, const std::string& text, std::string& error) override;
    // Takes the export whose name sorts last (names carry their time).
    void Choose() override;
    std::optional<engine::ChosenSaveFile> TakeChosen() override;

private:
    std::filesystem::path folder_;
    IsExportName isExport_;
    std::optional<engine::ChosenSaveFile> chosen_;
};

}  // namespace platform::prefs
