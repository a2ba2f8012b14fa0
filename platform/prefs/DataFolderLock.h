// One running game per data folder: an exclusive lock on a file in it, held for the life of the
// object and released by the system when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform::prefs {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "bunnytap.lock";

    // Takes the lock of folder (which must exist). Returns nullptr and sets error when another
    // process holds it or the lock file cannot be made.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

}  // namespace platform::prefs
