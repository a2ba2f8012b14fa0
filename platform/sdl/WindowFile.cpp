/*
 * Loads the window's last place and saves it again without losing a damaged file. Read checks from
 * the outside in: the file exists, is a regular file, is small, can be read, and parses to values
 * in range. A failed check leaves a reason in one shared text, and the file is then moved aside.
 * Read has to run before Write, since it is what finds a bad file that will not move and sets the
 * flag that stops Write from replacing it.
 */
#include "platform/sdl/WindowFile.h"

#include <fstream>
#include <iterator>

#include "engine/Json.h"
#include "platform/prefs/MoveAside.h"
#include "platform/prefs/SaveFolder.h"
#include "platform/sdl/SdlLogItems.h"

namespace platform::sdl {

namespace {

constexpr int kMaxSide = 16384;  // as --window takes it
// With kMaxSide this keeps sums such as x + width well inside int: at most 1048576 + 16384 =
// 1064960.
constexpr int kMaxCoordinate = 1 << 20;
constexpr size_t kMaxFileBytes = 4096;

}  // namespace

std::optional<WindowPlacement> ParseWindowFile(std::string_view text, std::string& error) {
    nlohmann::json json;
    if (!engine::ParseJson(text, nlohmann::json::value_t::object, json, error)) return std::nullopt;
    WindowPlacement placement;
    const auto number = [&](const char* key, int& out, int low, int high) {
        const auto found = json.find(key);
        // The range is checked on the JSON value before it is narrowed to int, so a width of
        // 4294967297 is refused instead of wrapping to 1.
        if (found == json.end() || !found->is_number_integer() || *found < low || *found > high) {
            error = std::string("\"") + key + "\" is missing or not a whole number from " + std::to_string(low) +
                    " to " + std::to_string(high);
            return false;
        }
        out = found->get<int>();
        return true;
    };
    if (!number("x", placement.x, -kMaxCoordinate, kMaxCoordinate) ||
        !number("y", placement.y, -kMaxCoordinate, kMaxCoordinate) || !number("width", placement.width, 1, kMaxSide) ||
        !number("height", placement.height, 1, kMaxSide))
        return std::nullopt;
    const auto fullscreen = json.find("fullscreen");
    if (fullscreen == json.end() || !fullscreen->is_boolean()) {
        error = "\"fullscreen\" is missing or not true or false";
        return std::nullopt;
    }
    placement.fullscreen = fullscreen->get<bool>();
    return placement;
}

std::string WindowFileText(const WindowPlacement& p) {
    // The ordered type writes the keys as listed here; plain json would sort them and put
    // "fullscreen" first.
    const nlohmann::ordered_json json{
        {"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullscreen", p.fullscreen}};
    return json.dump() + "\n";
}

std::optional<WindowPlacement> WindowFile::Read(engine::Log& log) {
    std::error_code error;
    const auto status = std::filesystem::status(file_, error);
    // A missing file is a first start, not a problem: nothing is logged and keepOut_ stays false,
    // so Write can create it.
    if (!std::filesystem::exists(status)) return std::nullopt;
    std::string problem;
    std::optional<WindowPlacement> placement;
    if (!std::filesystem::is_regular_file(status)) {
        problem = "it is not a file";
    } else if (std::filesystem::file_size(file_, error) > kMaxFileBytes) {
        problem = "it is far larger than a window file";
    } else {
        std::ifstream in(file_, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.is_open() || in.bad()) problem = "it cannot be read";
        else placement = ParseWindowFile(text, problem);
    }
    if (placement) return placement;
    // The stream's scope has ended, so the file is closed before the move; Windows would refuse to
    // rename it while open.
    const std::filesystem::path keptAs = prefs::MoveAside(file_, {}, error);
    if (keptAs.empty()) {
        keepOut_ = true;
        log.Error(log_items::kWindowFileNotMoved, file_.string(), problem, error.message());
    } else {
        log.Error(log_items::kWindowFileUnreadable, file_.string(), problem, keptAs.string());
    }
    return std::nullopt;
}

void WindowFile::Write(const WindowPlacement& placement, engine::Log& log) {
    if (keepOut_) return;
    std::string error;
    if (!prefs::WriteFileAtomically(file_, WindowFileText(placement), error))
        log.Error(log_items::kWindowFileNotWritten, error);
}

}  // namespace platform::sdl
