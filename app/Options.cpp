/*
 * Turns argv into Options in two passes. BuildCommandLine describes the options to CLI11, which
 * fills the plain ones directly and keeps the window size, screenshots, font and frame count as
 * text in RawOptions. The parsers serve twice: as checks while CLI11 parses, so that a bad value
 * gives a usage error, and again in ParseCommandLine to make the values. CheckCombination then
 * refuses modes that clash or would never end. HelpText builds the same command line just to print
 * it.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>
#include <ostream>

#include "app/script/ExitStatus.h"

namespace app {

namespace {

constexpr int kMaxWindowSide = 16384;

// The whole text must be the number: "12" gives 12, while "12x", "+12", " 12", empty text and a
// value too large for T give nullopt. A minus sign is accepted for signed types, so callers check
// the lower bound.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (code != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A frame count as --frames takes it: plain decimal, 1 to what the run loop counts (2^31 - 1).
std::optional<int64_t> ParseFrameCount(const std::string& text) {
    auto frames = WholeNumber<int64_t>(text);
    // 2147483648 still fits int64_t, so it is this bound that refuses it.
    if (!frames || *frames < 1 || *frames > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return frames;
}

bool IsNotEmpty(const std::string& text) { return !text.empty(); }

// A CLI11 check from one of the parsers below.
template <class Parser>
std::function<std::string(const std::string&)> Check(Parser parser, std::string expected) {
    // CLI11 takes empty text as a pass and other text as the error. The parser's value is only
    // tested, not kept. Both captures are copies because the check outlives this call.
    return [parser, expected](const std::string& text) {
        return parser(text) ? std::string() : "expected " + expected + ", got \"" + text + "\"";
    };
}

std::string Usage() {
    return R"(Modes:
  (default)            play in a window
  --offscreen          draw the same frames without a display; needs --screenshot, --script or --frames
  --headless           run the game without drawing (fixed text metrics); needs --script or --frames

Saves (with --data DIR as for play):
  export FILE          write the saved game to a save file (also while the game runs)
  import FILE          check a save file and replace the saved game with it (not while the game runs)

Examples:
  bunnytap --content content
  bunnytap --offscreen --scene Story --screenshot story.png@120
  bunnytap --headless --script game.txt --data /tmp/bunnytap-test
  bunnytap export backup.json
)";
}

// Modes that cannot go together, or would never end.
std::string CheckCombination(const Options& options) {
    if (options.command != Command::Play) {
        const bool playOptions = options.window || options.fullscreen || options.offscreen || options.headless ||
                                 !options.scene.empty() || !options.screenshots.empty() || !options.script.empty() ||
                                 options.font || options.frames != 0;
        if (playOptions) return "export and import take only --data (and --content); the other options are for playing";
    }
    if (options.headless && (!options.screenshots.empty() || options.window || options.fullscreen || options.font))
        return "--headless draws nothing: --screenshot, --window, --fullscreen and --font need a window or --offscreen";
    if (options.headless && options.script.empty() && options.frames == 0)
        return "--headless needs --script FILE or --frames N, or it would never end";
    // Past the check above, a headless run has a script or a frame count; this one leaves it just
    // one.
    if (!options.script.empty() && options.frames != 0)
        return "--frames and --script cannot go together: the script says how many frames run";
    // A screenshot is enough to end the run: with story.png@120 alone it stops after frame 120.
    if (options.offscreen && options.script.empty() && options.frames == 0 && options.screenshots.empty())
        return "--offscreen needs --screenshot, --script or --frames, or it would never end";
    return {};
}

}  // namespace

// Splits at the first x: "720x1280" gives 720 and 1280, while "720x1280x2" fails because "1280x2"
// is no number. Each side may be 1 to kMaxWindowSide.
std::optional<WindowSize> ParseWindowSize(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto w = WholeNumber<int>(std::string_view(text).substr(0, x));
    auto h = WholeNumber<int>(std::string_view(text).substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxWindowSide || *h > kMaxWindowSide) return std::nullopt;
    return WindowSize{*w, *h};
}

std::optional<ScreenshotAt> ParseScreenshotAt(const std::string& text) {
    auto at = text.rfind('@');
    if (at == std::string::npos || at == 0) return std::nullopt;
    // The same range as --frames: no run reaches a frame beyond it.
    const auto frame = ParseFrameCount(text.substr(at + 1));
    if (!frame) return std::nullopt;
    return ScreenshotAt{text.substr(0, at), *frame};
}

// "a.ttc:2" gives a.ttc and face 2, unless a file of that whole name exists, which then gets face
// 0. "a.ttc:" and "a.ttc:x" are refused, again unless such a file exists. A name without a colon
// is taken even when no such file is there.
std::optional<FontSetting> ParseFontSetting(const std::string& text) {
    FontSetting font{text, 0};
    // A file whose own name holds a colon is that file, not FILE:INDEX.
    if (std::error_code error; std::filesystem::is_regular_file(text, error)) return font;
    if (auto colon = text.rfind(':'); colon != std::string::npos) {
        auto index = WholeNumber<long>(std::string_view(text).substr(colon + 1));
        if (!index || *index < 0) return std::nullopt;
        font = {text.substr(0, colon), *index};
    }
    if (font.file.empty()) return std::nullopt;
    return font;
}

namespace {

// What the command line says before its texts are turned into options.
struct RawOptions {
    // CLI11 writes straight into these members, so a RawOptions must stay in place until parsing
    // is done.
    Options options;
    std::string window;
    std::vector<std::string> screenshots;
    std::string font;
    std::string frames;
};

std::unique_ptr<CLI::App> BuildCommandLine(RawOptions& raw) {
    Options& options = raw.options;
    auto cli = std::make_unique<CLI::App>("bunnytap: name a rabbit, tap to raise it and read its story.", "bunnytap");
    cli->footer(Usage());
    // The validator's description is blanked so that help shows only DIR, not the validator's own
    // type text as well.
    cli->add_option("--content", options.content, "content folder (default: ./content)")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    cli->add_option("--data", options.data, "folder for the saved game and bunnytap.log (default: $XDG_DATA_HOME/bunnytap)")
        ->type_name("DIR")
        ->check(Check(IsNotEmpty, "a folder"));
    cli->add_option("--window", raw.window, "window size in pixels (default: fitted to the display)")
        ->type_name("WxH")
        ->check(Check(ParseWindowSize, "WxH such as 720x1280"));
    auto* fullscreen = cli->add_flag("--fullscreen", options.fullscreen, "start in full screen (F11 toggles)");
    cli->add_flag("--console", options.console, "let a quick double tap (or two fingers) open the debug console");
    auto* offscreen = cli->add_flag("--offscreen", options.offscreen, "draw without a display");
    auto* headless = cli->add_flag("--headless", options.headless, "run without drawing");
    cli->add_option("--scene", options.scene, "start in this scene (after the persistent managers have loaded)")
        ->type_name("NAME")
        ->check(Check(IsNotEmpty, "a scene name"));
    // One value for each flag: a vector option would otherwise go on taking the arguments after
    // it.
    cli->add_option("--screenshot", raw.screenshots, "save that frame as a PNG (repeatable)")
        ->type_name("FILE@FRAME")
        ->allow_extra_args(false)
        ->check(Check(ParseScreenshotAt, "FILE@FRAME such as story.png@120"));
    cli->add_option("--script", options.script, "play a script, one step per line (see the README)")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
    cli->add_option("--frames", raw.frames, "stop after this many frames")->type_name("N")
        ->check(Check(ParseFrameCount, "a whole number of frames from 1 to 2147483647"));
    cli->add_option("--font", raw.font, "font for the text, with the face index inside a .ttc (default: Noto Sans CJK TC through fontconfig)")
        ->type_name("FILE[:INDEX]")
        ->check(Check(ParseFontSetting, "FILE or FILE:INDEX"));
    cli->fallthrough();  // "export FILE --data DIR" as well as "--data DIR export FILE"
    // Both commands fill the same saveFile, which works because at most one subcommand is allowed
    // below.
    auto* exportCommand = cli->add_subcommand("export", "write the saved game to a save file (JSON)");
    exportCommand->add_option("FILE", options.saveFile, "the save file to write")->required()->check(Check(IsNotEmpty, "a file"));
    exportCommand->callback([&options] { options.command = Command::Export; });
    auto* importCommand = cli->add_subcommand("import", "replace the saved game with a save file, after checking it");
    importCommand->add_option("FILE", options.saveFile, "the save file to read")->required()->check(Check(IsNotEmpty, "a file"));
    importCommand->callback([&options] { options.command = Command::Import; });
    // No subcommand means play, the default of Options::command.
    cli->require_subcommand(0, 1);
    // CLI11 makes an exclusion count both ways, so the order of the flags does not matter.
    offscreen->excludes(headless);
    fullscreen->excludes(offscreen)->excludes(headless);
    return cli;
}

}  // namespace

std::string HelpText() {
    // Nothing is parsed into raw; the options just need something to point at.
    RawOptions raw;
    return BuildCommandLine(raw)->help();
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    RawOptions raw;
    auto cli = BuildCommandLine(raw);
    Options& options = raw.options;
    try {
        // CallForHelp is itself a ParseError, so its handler must come first or --help would exit
        // as a usage error.
        cli->parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli->help();
        return {std::nullopt, kExitOk};
    } catch (const CLI::ParseError& error) {
        err << "bunnytap: " << error.what() << "\n\n" << cli->help();
        return {std::nullopt, kExitUsage};
    }
    // Empty text means the option was not given, since the checks refuse an empty value. A text
    // that is here has passed its parser, so the dereferences below find a value.
    if (!raw.window.empty()) options.window = ParseWindowSize(raw.window);
    for (const auto& shot : raw.screenshots) options.screenshots.push_back(*ParseScreenshotAt(shot));
    if (!raw.font.empty()) options.font = ParseFontSetting(raw.font);
    if (!raw.frames.empty()) options.frames = *ParseFrameCount(raw.frames);
    if (std::string problem = CheckCombination(options); !problem.empty()) {
        err << "bunnytap: " << problem << "\n\n" << cli->help();
        return {std::nullopt, kExitUsage};
    }
    return {std::move(options), kExitOk};
}

}  // namespace app
