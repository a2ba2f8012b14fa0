/*
 * Turns script text into a list of steps, or into the first error with its line number.
 * ParseScript cuts the text into lines, splits off the command word, looks it up in Commands() and
 * lets the parser found there fill a Step. Parsers report a problem by returning its text, and an
 * empty string means success. The helpers pass around views into the caller's text, which must
 * stay alive during the call, while a Step keeps its own copies.
 */
#include "app/script/Script.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <locale>
#include <map>
#include <sstream>

#include "app/script/KeyNames.h"

namespace script {

namespace {

// The error message of the frames command spells this limit out as 10, so the two must change
// together.
constexpr float kMaxFrameTime = 10.0f;

// One line split into its command word and the text after it.
struct Line {
    std::string_view command;
    std::string_view rest;  // with the separating blanks removed from its front
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimFront(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

// Also drops '\r', so files with Windows line ends parse the same. Blanks at the end of a line are
// lost even for type: "type hi  " types "hi".
std::string_view TrimBack(std::string_view s) {
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// "tap 10 20" gives "tap" and "10 20"; a line of one word gives an empty rest.
Line SplitCommand(std::string_view text) {
    size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    return {text.substr(0, end), TrimFront(text.substr(end))};
}

// Trimming before each word means runs of blanks produce no empty words. The results are views
// into `text`, not copies, and the fingers command relies on that to find its position in the
// line.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = TrimFront(text)).empty()) {
        size_t end = 0;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// The whole word must be the number: an empty word, "12x" or a value out of range for T gives
// nullopt.
template <class T>
std::optional<T> Number(std::string_view word) {
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        // Not every standard library reads floating point with from_chars yet.
        if (word.empty() || word.front() == '+') return std::nullopt;
        std::istringstream in{std::string(word)};
        // Keeps '.' as the decimal point whatever the program's global locale is.
        in.imbue(std::locale::classic());
        in >> std::noskipws >> value;
        // Anything left after the number, as in "1.5x", refuses the word.
        if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) return std::nullopt;
    } else {
        auto [end, code] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The error code catches overflow and words that do not start with a number; comparing
        // `end` catches trailing characters.
        if (code != std::errc() || end != word.data() + word.size()) return std::nullopt;
    }
    return value;
}

// Parses the arguments of one command into the step; returns the problem, or "" when fine.
using ArgumentParser = std::function<std::string(std::string_view rest, Step& step)>;

// Writes `frames` only on success, so a refused word leaves the earlier value in place. `what`
// names the number in the message.
std::string FrameCount(std::string_view word, int& frames, const char* what) {
    auto count = Number<int>(word);
    if (!count || *count < 1) return std::string(what) + " must be a whole number of 1 or more, got \"" + std::string(word) + "\"";
    frames = *count;
    return {};
}

// Checks only the upper bound; a caller that needs a minimum tests it itself.
std::string NoMoreThan(const std::vector<std::string_view>& words, size_t count, const char* usage) {
    return words.size() > count ? std::string("too many arguments; expected: ") + usage : std::string();
}

// X and Y of a canvas point, the whole of `rest`.
std::string Point(std::string_view rest, Step& step, const std::string& command) {
    auto words = Words(rest);
    if (words.size() != 2) return "expected: " + command + " X Y (canvas units, 720 x 1280, y down)";
    auto x = Number<float>(words[0]);
    auto y = Number<float>(words[1]);
    // Cuts the command at its first blank, so "fingers N" appears in the message as "fingers".
    if (!x || !y) return command.substr(0, command.find(' ')) + " needs two numbers, got \"" + std::string(rest) + "\"";
    step.point = {*x, *y};
    return {};
}

// Takes the rest whole, inner blanks included, so object names and typed texts of several words
// need no quotes.
std::string RestIsText(std::string_view rest, Step& step, const char* what) {
    if (rest.empty()) return std::string("expected ") + what;
    step.text = std::string(rest);
    return {};
}

// Without a file the step's text stays empty, which ScriptRunner::Write takes as a request for the
// output stream. A file name containing blanks counts as several arguments and is refused.
std::string OptionalFile(std::string_view rest, Step& step, const char* usage) {
    auto words = Words(rest);
    if (auto problem = NoMoreThan(words, 1, usage); !problem.empty()) return problem;
    if (!words.empty()) step.text = std::string(words[0]);
    return {};
}

std::string NoArguments(std::string_view rest, const char* command) {
    return rest.empty() ? std::string() : std::string("takes no arguments; expected: ") + command;
}

// Each command word with its step kind and argument parser, built on first use. The keys are views
// of string literals, which live as long as the program. A new command needs an entry here and a
// case in ScriptRunner::RunStep.
const std::map<std::string_view, std::pair<Step::Kind, ArgumentParser>>& Commands() {
    static const std::map<std::string_view, std::pair<Step::Kind, ArgumentParser>> commands = {
        {"frames", {Step::Kind::Frames, [](std::string_view rest, Step& step) -> std::string {
             auto words = Words(rest);
             if (words.empty()) return "expected: frames N [SECONDS]";
             if (auto problem = NoMoreThan(words, 2, "frames N [SECONDS]"); !problem.empty()) return problem;
             if (auto problem = FrameCount(words[0], step.frames, "the frame count"); !problem.empty()) return problem;
             if (words.size() == 2) {
                 auto seconds = Number<float>(words[1]);
                 if (!seconds || *seconds <= 0 || *seconds > kMaxFrameTime)
                     return "the frame time must be seconds above 0 and at most 10, got \"" + std::string(words[1]) + "\"";
                 step.frameTime = *seconds;
             }
             return {};
         }}},
        {"tap", {Step::Kind::TapPoint, [](std::string_view rest, Step& step) { return Point(rest, step, "tap"); }}},
        {"down", {Step::Kind::Down, [](std::string_view rest, Step& step) { return Point(rest, step, "down"); }}},
        {"up", {Step::Kind::Up, [](std::string_view rest, Step&) -> std::string {
             // A point is refused because the runner releases the press where down made it.
             return rest.empty() ? std::string() : "expected: up (it releases the press that down made)";
         }}},
        {"fingers", {Step::Kind::Fingers, [](std::string_view rest, Step& step) -> std::string {
             auto words = Words(rest);
             if (words.size() != 3) return "expected: fingers N X Y (N from 1 to 5, canvas units)";
             auto count = Number<int>(words[0]);
             // Both messages here spell the limit out as 5, so they must change along with
             // kMaxFingers.
             if (!count || *count < 1 || *count > kMaxFingers)
                 return "the finger count must be a whole number from 1 to 5, got \"" + std::string(words[0]) + "\"";
             step.frames = *count;
             // words[1] points into `rest`, so the difference of the two pointers is its offset.
             // For "2 100 200" that is 2, and Point receives "100 200".
             return Point(rest.substr(words[1].data() - rest.data()), step, "fingers N");
         }}},
        {"press", {Step::Kind::PressObject, [](std::string_view rest, Step& step) {
             return RestIsText(rest, step, "the name of an object: press NAME");
         }}},
        {"type", {Step::Kind::Type, [](std::string_view rest, Step& step) {
             return RestIsText(rest, step, "the text to type: type TEXT");
         }}},
        {"compose", {Step::Kind::Compose, [](std::string_view rest, Step& step) {
             // An empty text is accepted here, unlike for type, because it ends the composition.
             step.text = std::string(rest);
             return std::string();
         }}},
        {"key", {Step::Kind::Key, [](std::string_view rest, Step& step) -> std::string {
             auto words = Words(rest);
             if (words.size() != 1) return "expected: key NAME";
             // Looked up while parsing, so a misspelt key is reported before any frame runs.
             auto key = KeyFromName(words[0]);
             if (!key) return "unknown key \"" + std::string(words[0]) + "\"; known keys: " + KnownKeyNames();
             step.key = *key;
             return {};
         }}},
        {"wait-scene", {Step::Kind::WaitScene, [](std::string_view rest, Step& step) -> std::string {
             auto words = Words(rest);
             if (words.empty()) return "expected: wait-scene NAME [FRAMES]";
             if (auto problem = NoMoreThan(words, 2, "wait-scene NAME [FRAMES]"); !problem.empty()) return problem;
             step.text = std::string(words[0]);
             // Set first so that it stands when no limit is given; "wait-scene Menu 30" then
             // overwrites it with 30.
             step.frames = kDefaultWaitFrames;
             return words.size() == 2 ? FrameCount(words[1], step.frames, "the frame limit") : std::string();
         }}},
        {"dump-store", {Step::Kind::DumpStore, [](std::string_view rest, Step& step) {
             return OptionalFile(rest, step, "dump-store [FILE]");
         }}},
        {"dump-ui", {Step::Kind::DumpUi, [](std::string_view rest, Step& step) {
             return OptionalFile(rest, step, "dump-ui [FILE]");
         }}},
        {"away", {Step::Kind::Away, [](std::string_view rest, Step&) { return NoArguments(rest, "away"); }}},
        {"back", {Step::Kind::Back, [](std::string_view rest, Step&) { return NoArguments(rest, "back"); }}},
        {"screenshot", {Step::Kind::Screenshot, [](std::string_view rest, Step& step) -> std::string {
             auto words = Words(rest);
             if (words.size() != 1) return "expected: screenshot FILE";
             step.text = std::string(words[0]);
             return {};
         }}},
    };
    return commands;
}

// The map is sorted by name, so the list comes out in alphabetical order.
std::string KnownCommands() {
    std::string all;
    for (const auto& [name, command] : Commands()) all += (all.empty() ? "" : ", ") + std::string(name);
    return all;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
    ParsedScript parsed;
    // Editors may save UTF-8 with a byte-order mark; it is not part of the first step.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // The last line may lack a newline; the text then becomes empty and the loop ends. For
        // "a\nb" the passes see "a" and then "b".
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::string_view content = TrimBack(TrimFront(raw));
        // Skipped lines have already been counted, so reported numbers match what an editor shows.
        if (content.empty() || content.front() == '#') continue;
        Line line = SplitCommand(content);
        auto found = Commands().find(line.command);
        if (found == Commands().end()) {
            // Steps parsed before the bad line are dropped, so a caller never gets half a script
            // together with an error.
            parsed.steps.clear();
            parsed.error = ScriptError{lineNumber, "unknown step \"" + std::string(line.command) + "\"; steps are: " + KnownCommands()};
            return parsed;
        }
        Step step;
        step.kind = found->second.first;
        // Kept so that a failure while running can still name its line.
        step.line = lineNumber;
        if (std::string problem = found->second.second(line.rest, step); !problem.empty()) {
            parsed.steps.clear();
            parsed.error = ScriptError{lineNumber, std::string(line.command) + ": " + problem};
            return parsed;
        }
        parsed.steps.push_back(std::move(step));
    }
    return parsed;
}

}  // namespace script
