/*
 * Reads and writes whole save files. Keep writes through WriteFileAtomically, and Choose picks the
 * newest export and reads it with ReadSaveFileText. The outcome, text or problem, waits in chosen_
 * until TakeChosen hands it over once; a second Choose before that replaces it.
 */
#include "platform/prefs/SaveFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace platform::prefs {

namespace {

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        // write may take only part of the text, so the loop drops what was written and goes on
        // with the rest. A signal that interrupts it before any byte was written just means
        // another try.
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

engine::ChosenSaveFile ReadSaveFileText(const std::filesystem::path& file) {
    engine::ChosenSaveFile chosen{file.filename().string(), {}, {}};
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // The order matters: existence and kind are settled before the size is asked for, and the size
    // before anything is loaded into memory.
    if (!std::filesystem::exists(status)) {
        chosen.error = Quoted(file) + ": no such file";
        chosen.problem = engine::SaveFileProblem::NotFound;
    } else if (std::filesystem::is_directory(status)) {
        chosen.error = Quoted(file) + ": is a folder, not a save file";
        chosen.problem = engine::SaveFileProblem::Folder;
    } else if (const auto size = std::filesystem::file_size(file, error); error) {
        chosen.error = Quoted(file) + ": cannot be read: " + error.message();
        chosen.problem = engine::SaveFileProblem::Unreadable;
    } else if (size > engine::kMaxSaveFileBytes) {
        // A shift by 20 divides by 1048576 and rounds down: 5800000 bytes show as 5 MB.
        chosen.error = Quoted(file) + ": " + std::to_string(size >> 20) + " MB is far larger than a save file (at most " +
                       std::to_string(engine::kMaxSaveFileBytes >> 20) + " MB)";
        chosen.problem = engine::SaveFileProblem::TooLarge;
    } else {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        // Inserting an empty buffer would set the fail state on text, so an empty file skips the
        // copy and gives empty text.
        if (in && size > 0) text << in.rdbuf();
        if (!in) {
            chosen.error = Quoted(file) + ": cannot be read: " + std::strerror(errno);
            chosen.problem = engine::SaveFileProblem::Unreadable;
        } else {
            chosen.text = text.str();
        }
    }
    return chosen;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string& error) {
    // In the same folder, and so normally on the same file system, where rename replaces the old
    // file in one step.
    const std::filesystem::path temporary = file.string() + ".writing";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = Quoted(file) + ": cannot be written: " + std::strerror(errno);
        return false;
    }
    // Without the fsync before the rename, a power loss could leave the new name on incomplete
    // contents.
    const bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    // Kept because close may change errno. The message below uses it for a failed write, and the
    // current errno for a failed rename.
    const int writeErrno = errno;
    ::close(descriptor);
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
        error = Quoted(file) + ": cannot be written: " + std::strerror(written ? errno : writeErrno);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    // The rename itself lasts once the folder is on disk.
    if (const int folder = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

std::string SaveFolder::Keep(const std::string& fileName, const std::string& text, std::string& error) {
    const std::filesystem::path file = folder_ / fileName;
    return WriteFileAtomically(file, text, error) ? file.string() : std::string();
}

void SaveFolder::Choose() {
    std::error_code error;
    std::string newest;
    // A folder that cannot be opened gives an empty loop, which ends as NotFound below.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        // Compares names as text: "a-2024" beats "a-2023", but "a-9" also beats "a-10", so numbers
        // in names need a fixed width.
        if (isExport_(name) && name > newest) newest = name;
    }
    if (newest.empty())
        chosen_ = engine::ChosenSaveFile{{}, {}, "no exported save in " + Quoted(folder_), engine::SaveFileProblem::NotFound};
    else
        chosen_ = ReadSaveFileText(folder_ / newest);
}

std::optional<engine::ChosenSaveFile> SaveFolder::TakeChosen() { return std::exchange(chosen_, std::nullopt); }

}  // namespace platform::prefs
