// The command line as the program's options.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct ScreenshotAt {
    std::filesystem::path file;
    int64_t frame = 0;  // 1 = the first frame
};

struct FontSetting {
    std::string file;
    long index = 0;  // face inside a font collection
};

// What the program does: play, or copy the saved game to or from a save file.
enum class Command { Play, Export, Import };

struct Options {
    Command command = Command::Play;
    std::filesystem::path saveFile;  // export and import: the save file
    std::filesystem::path content = "content";
    std::filesystem::path data;  // empty: the default data folder
    std::optional<WindowSize> window;
    bool fullscreen = false;
    bool console = false;  // the debug console may be opened
    bool offscreen = false;
    bool headless = false;
    std::string scene;  // empty: the game's first scene
    std::vector<ScreenshotAt> screenshots;
    std::filesystem::path script;
    std::optional<FontSetting> font;
    int64_t frames = 0;  // 0: until the window closes (or the last screenshot, offscreen)
};

struct ParsedCommandLine {
    std::optional<Options> options;  // unset: exit with exitStatus
    int exitStatus = 0;  // kExitOk after --help, kExitUsage for a bad command line
};

// Help goes to out; a bad argument's message and the usage go to err.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
// The usage, for errors found after parsing (an unknown scene).
std::string HelpText();

// "WxH", "FILE@FRAME", "FILE[:INDEX]"; nullopt for anything else.
std::optional<WindowSize> ParseWindowSize(const std::string& text);
std::optional<ScreenshotAt> ParseScreenshotAt(const std::string& text);
std::optional<FontSetting> ParseFontSetting(const std::string& text);

}  // namespace app
