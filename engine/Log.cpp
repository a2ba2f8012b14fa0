#include "engine/Log.h"

#include <algorithm>

namespace engine {

void Log::Write(LogLevel level, const std::string& line) {
    std::lock_guard lock(mutex_);
    for (auto& [id, handler] : handlers_) handler(level, line);
}

int Log::AddHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void Log::RemoveHandler(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
