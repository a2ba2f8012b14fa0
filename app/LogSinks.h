// Where the game's debug and error lines go: standard error, and bunnytap.log in the data folder
// so that a player can send it with a bug report. The previous run's log is kept beside it as
// bunnytap.previous.log.
#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "engine/Log.h"

namespace app {

class LogSinks {
public:
    static constexpr const char* kFileName = "bunnytap.log";
    static constexpr const char* kPreviousFileName = "bunnytap.previous.log";

    // Lines go to standard error only until a file is open. The last run's log is kept under
    // kPreviousFileName; when it cannot be, this run's lines follow it in the same file. Gives
    // empty text, or what went wrong (also when the file is open).
    std::string OpenFile(const std::filesystem::path& folder);
    // Sends every line of the log here; the sinks must outlive the log.
    void Attach(engine::Log& log);
    void Write(engine::LogLevel level, const std::string& line);

private:
    std::mutex mutex_;
    std::ofstream file_;
};

}  // namespace app
