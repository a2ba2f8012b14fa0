// The window's last place, kept as "window.json" in the data folder:
//   {"x": 120, "y": 80, "width": 405, "height": 720, "fullscreen": false}
// A file that cannot be read is moved aside (kept, never written over) with a log line naming it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "platform/sdl/WindowPlacement.h"

namespace platform::sdl {

inline constexpr const char* kWindowFileName = "window.json";

// The placement in the file's text, or nullopt with what is wrong.
std::optional<WindowPlacement> ParseWindowFile(std::string_view text, std::string& error);
std::string WindowFileText(const WindowPlacement& placement);

class WindowFile {
public:
    explicit WindowFile(std::filesystem::path dataFolder) : file_(std::move(dataFolder) / kWindowFileName) {}

    // The remembered placement; nothing for a first start or a file that could not be read.
    std::optional<WindowPlacement> Read(engine::Log& log);
    // Replaces the file whole; nothing is written while an unreadable file could not be moved aside.
    void Write(const WindowPlacement& placement, engine::Log& log);

private:
    std::filesystem::path file_;
    bool keepOut_ = false;  // an unreadable file is still in the way
};

}  // namespace platform::sdl
