// Where the player's save files go and come from: a folder on the desktop, the downloads and the
// file picker in a browser. The game writes and checks the files; a backend only moves them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// A save holds a few kilobytes; a file far beyond that is not one and is not read.
inline constexpr size_t kMaxSaveFileBytes = 4u << 20;

// Why a chosen save has no text, so the player can be told in their own words.
enum class SaveFileProblem { None, NotFound, Folder, TooLarge, Unreadable };

struct ChosenSaveFile {
    std::string name;   // the file's name, for messages
    std::string text;
    std::string error;  // why there is no text, with the details (for the log)
    SaveFileProblem problem = SaveFileProblem::None;
};

class ISaveFiles {
public:
    virtual ~ISaveFiles() = default;
    // Keeps the text as a file of that name. Returns where it went (a path, or the browser's
    // downloads), empty with error set when it could not be kept.
    virtual std::string Keep(const std::string& fileName, const std::string& text, std::string& error) = 0;
    // Starts choosing a save to import: a folder takes its newest export at once, a browser opens
    // its file picker. The choice is collected with TakeChosen, frames later or never.
    virtual void Choose() = 0;
    virtual std::optional<ChosenSaveFile> TakeChosen() = 0;
    // Whether the browser promised to keep the store under storage pressure; nothing where the
    // store lasts anyway (a file) or before the browser answered.
    virtual std::optional<bool> StorageKept() const { return std::nullopt; }
};

}  // namespace engine
