#include "app/LogSinks.h"

#include <chrono>
#include <ctime>
#include <iostream>

namespace app {

namespace {

const char* LevelName(engine::LogLevel level) { return level == engine::LogLevel::Error ? "error" : "debug"; }

// Local wall-clock time, for reading a player's log.
std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

bool LogSinks::OpenFile(const std::filesystem::path& folder, std::string& error) {
    std::error_code ignored;
    std::filesystem::rename(folder / kFileName, folder / kPreviousFileName, ignored);
    std::lock_guard lock(mutex_);
    file_.open(folder / kFileName, std::ios::out | std::ios::trunc);
    if (!file_) {
        error = "cannot write the log file \"" + (folder / kFileName).string() + "\"";
        return false;
    }
    return true;
}

void LogSinks::Attach(engine::Log& log) {
    log.AddHandler([this](engine::LogLevel level, const std::string& line) { Write(level, line); });
}

void LogSinks::Write(engine::LogLevel level, const std::string& line) {
    std::lock_guard lock(mutex_);
    std::cerr << LevelName(level) << ": " << line << '\n';
    if (file_.is_open()) file_ << Timestamp() << ' ' << LevelName(level) << ": " << line << std::endl;
}

}  // namespace app
