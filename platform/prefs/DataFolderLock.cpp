/*
 * Opens or creates the lock file, takes an exclusive flock on it and hands the open descriptor to
 * the returned object. Closing that descriptor in the destructor releases the lock; the file
 * itself stays, since its existence alone means nothing.
 */
#include "platform/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::prefs {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / kFileName;
    // O_CLOEXEC keeps a program started with exec from inheriting the descriptor and with it the
    // lock.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot make the lock file \"" + file.string() + "\": " + std::strerror(errno);
        return nullptr;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, as close may overwrite errno.
        const int reason = errno;
        close(descriptor);
        error = reason == EWOULDBLOCK ? "the game is already running with the data folder \"" + folder.string() +
                                  "\"; close it first (or pass another --data DIR)"
                            : "cannot lock \"" + file.string() + "\": " + std::strerror(reason);
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(descriptor));
}

DataFolderLock::~DataFolderLock() { close(descriptor_); }

}  // namespace platform::prefs
