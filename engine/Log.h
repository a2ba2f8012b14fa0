// Debug and error lines, with a message event that any thread may raise. A line is plain text or
// a table item (engine/LogItem.h) with its arguments; handlers may take the item's id as well.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/LogItem.h"

namespace engine {

enum class LogLevel { Debug, Error };

// What a handler is told of an item line: its id and arguments (none for plain text).
struct LogItemRef {
    std::string_view id;
    const std::vector<std::string>& arguments;
};

class Log {
public:
    using Handler = std::function<void(LogLevel, const std::string&)>;
    using ItemHandler = std::function<void(LogLevel, const std::string&, const LogItemRef&)>;

    void Debug(const std::string& line) { Write(LogLevel::Debug, line); }
    void Error(const std::string& line) { Write(LogLevel::Error, line); }
    template <class... Args>
    void Debug(const LogItem& item, const Args&... arguments) {
        Write(LogLevel::Debug, item, {LogArgument(arguments)...});
    }
    template <class... Args>
    void Error(const LogItem& item, const Args&... arguments) {
        Write(LogLevel::Error, item, {LogArgument(arguments)...});
    }

    // Thread-safe: handlers are called on the writing thread, one line at a time.
    void Write(LogLevel level, const std::string& line);
    void Write(LogLevel level, const LogItem& item, const std::vector<std::string>& arguments);

    // Returns an id for RemoveHandler. Handlers may be added and removed from any thread.
    int AddHandler(ItemHandler handler);
    template <class F>
        requires(!std::is_convertible_v<F, ItemHandler> && std::is_invocable_v<F, LogLevel, const std::string&>)
    int AddHandler(F handler) {
        return AddHandler(ItemHandler([handler = std::move(handler)](LogLevel level, const std::string& line,
                                                                     const LogItemRef&) { handler(level, line); }));
    }
    void RemoveHandler(int id);

private:
    void Emit(LogLevel level, const std::string& line, const LogItemRef& item);

    std::mutex mutex_;
    std::vector<std::pair<int, ItemHandler>> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
