/*
 * Copies log lines to standard error and, once OpenFile has opened it, to a file. Attach hooks
 * Write into a log, and several logs may share one LogSinks. One mutex guards the file and keeps
 * lines from different threads whole.
 */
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
    // Date and time take 19 characters and the closing null one more, so 32 is enough.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

std::string LogSinks::OpenFile(const std::filesystem::path& folder) {
    const std::filesystem::path log = folder / kFileName;
    const std::filesystem::path previous = folder / kPreviousFileName;
    std::error_code error;
    std::string problem;
    if (std::filesystem::exists(log, error)) {
        // A folder of that name (or anything else rename refuses) must not cost the last log.
        const std::filesystem::file_status kept = std::filesystem::symlink_status(previous, error);
        // The link itself is looked at, not its target, so a symbolic link is refused like a
        // folder.
        if (std::filesystem::exists(kept) && !std::filesystem::is_regular_file(kept))
            error = std::make_error_code(std::errc::is_a_directory);
        else
            std::filesystem::rename(log, previous, error);
        if (error)
            problem = "cannot keep the previous log as \"" + previous.string() + "\" (" + error.message() +
                      "); this run's lines follow it in \"" + log.string() + "\"";
    }
    std::lock_guard lock(mutex_);
    // Truncates only when the old log was moved away or there was none; otherwise appends, so that
    // it is not lost.
    file_.open(log, std::ios::out | (problem.empty() ? std::ios::trunc : std::ios::app));
    if (!file_) return "cannot write the log file \"" + log.string() + "\"";
    return problem;
}

void LogSinks::Attach(engine::Log& log) {
    log.AddHandler([this](engine::LogLevel level, const std::string& line) { Write(level, line); });
}

void LogSinks::Write(engine::LogLevel level, const std::string& line) {
    std::lock_guard lock(mutex_);
    std::cerr << LevelName(level) << ": " << line << '\n';
    // std::endl flushes each line, so the lines before a crash are in the file.
    if (file_.is_open()) file_ << Timestamp() << ' ' << LevelName(level) << ": " << line << std::endl;
}

}  // namespace app
