/*
 * Formats log items into lines and hands each line, with its item id and arguments, to the
 * handlers in the order they were added. One mutex covers both the handler list and the calls, so
 * a slow handler holds up logging from other threads.
 */
#include "engine/Log.h"

#include <algorithm>
#include <sstream>

namespace engine {

std::string FloatText(double value) {
    std::ostringstream text;
    // Default stream formatting keeps six significant digits: 0.1234567 becomes 0.123457.
    text << value;
    return text.str();
}

std::string FormatLogItem(const LogItem& item, const std::vector<std::string>& arguments) {
    std::string line;
    size_t next = 0;
    std::string_view rest = item.format;
    for (size_t mark; (mark = rest.find("{}")) != std::string_view::npos; rest.remove_prefix(mark + 2)) {
        line.append(rest.substr(0, mark));
        // A mark without an argument becomes empty text. Inserted text is not searched again, so
        // an argument may itself contain {}.
        if (next < arguments.size()) line.append(arguments[next++]);
    }
    line.append(rest);
    // Surplus arguments are appended without separators, so none is lost.
    for (; next < arguments.size(); ++next) line.append(arguments[next]);
    return line;
}

void Log::Write(LogLevel level, const std::string& line) {
    static const std::vector<std::string> kNone;
    Emit(level, line, {{}, kNone});
}

void Log::Write(LogLevel level, const LogItem& item, const std::vector<std::string>& arguments) {
    Emit(level, FormatLogItem(item, arguments), {item.id, arguments});
}

void Log::Emit(LogLevel level, const std::string& line, const LogItemRef& item) {
    std::lock_guard lock(mutex_);
    for (auto& [id, handler] : handlers_) handler(level, line, item);
}

int Log::AddHandler(ItemHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void Log::RemoveHandler(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
