// Debug and error lines, with a message event that any thread may raise.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Error };

class Log {
public:
    using Handler = std::function<void(LogLevel, const std::string&)>;

    void Debug(const std::string& line) { Write(LogLevel::Debug, line); }
    void Error(const std::string& line) { Write(LogLevel::Error, line); }

    // Thread-safe: handlers are called on the writing thread, one line at a time.
    void Write(LogLevel level, const std::string& line);

    // Returns an id for RemoveHandler. Handlers may be added and removed from any thread.
    int AddHandler(Handler handler);
    void RemoveHandler(int id);

private:
    std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
