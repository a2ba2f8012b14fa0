/*
 * Loads a content file and turns its faults into problems in two passes over the same text. The
 * first pass builds the value with the engine's parser, and a failure there ends the read with
 * nothing returned. The second runs DuplicateMemberFinder over text already known to parse,
 * keeping a stack of open objects and arrays to place a repeated member. A repeat is reported but
 * the value is still returned, so callers can go on checking it.
 */
#include "tools/content_check/JsonFile.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/Json.h"

namespace content_check {

namespace {

// Finds the first member that appears twice in one object, which the parser quietly reads as
// its last value. The parse has already bounded the depth, so the stack stays small.
class DuplicateMemberFinder final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string found;  // "entry 3: member "text"" style, empty when none

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    // The container is counted in its parent before its own frame is pushed; the other way round,
    // an object inside an array would not advance that array's index.
    bool start_object(std::size_t) override {
        Value();
        frames_.push_back({true});
        return true;
    }
    bool start_array(std::size_t) override {
        Value();
        frames_.push_back({false});
        return true;
    }
    bool end_object() override { return End(); }
    bool end_array() override { return End(); }
    // Returning false stops the SAX parse, so one file gives at most one duplicate report, the
    // first in text order. The label is kept so that Path can name this member when the repeat
    // lies deeper inside its value.
    bool key(string_t& name) override {
        Frame& frame = frames_.back();
        frame.label = name;
        if (frame.names.insert(name).second) return true;
        found = Path() + "member \"" + name + "\"";
        return false;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame {
        bool object;
        std::set<std::string> names{};
        std::string label{};
        // Starts at -1 because Value raises it as an entry begins, so the first entry reads as 0.
        long index = -1;
    };
    bool Value() {
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
        return true;
    }
    bool End() {
        frames_.pop_back();
        return true;
    }
    // Where the duplicate is: the entries and members around it, outermost first.
    std::string Path() const {
        std::string path;
        // The innermost frame is left out because key adds the repeated member itself. For
        // [{"a":1},{"b":{"c":1,"c":2}}] the outer array gives "entry 1: ", the object in it gives
        // "member "b": ", and key then appends "member "c"".
        for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            path += frame.object ? "member \"" + frame.label + "\": " : "entry " + std::to_string(frame.index) + ": ";
        }
        return path;
    }
    std::vector<Frame> frames_;
};

}  // namespace

}  // namespace content_check

namespace content_check {

std::optional<nlohmann::json> ReadJsonFile(const ResourceRoot& root, const std::string& file,
                                           Problems& problems) {
    std::ifstream stream(root.Dir() / file, std::ios::binary);
    if (!stream) {
        problems.push_back({file, "", "file not found"});
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    nlohmann::json value;
    std::string error;
    if (!engine::ParseJson(text.str(), value, error)) {  // syntax, too deep, or a number beyond a double
        problems.push_back({file, "", "not valid JSON: " + error});
        return std::nullopt;
    }
    // Kept in a named string because each str() call returns a new copy, and begin and end must
    // come from the same one.
    const std::string parsed = text.str();
    DuplicateMemberFinder duplicates;
    nlohmann::json::sax_parse(parsed.begin(), parsed.end(), &duplicates);
    if (!duplicates.found.empty())
        problems.push_back({file, "", duplicates.found + " appears twice; the game reads only the last one"});
    return std::optional<nlohmann::json>(std::in_place, std::move(value));
}

std::optional<nlohmann::json> ReadJsonArray(const ResourceRoot& root, const std::string& file,
                                            Problems& problems) {
    auto value = ReadJsonFile(root, file, problems);
    if (value && !value->is_array()) {
        problems.push_back({file, "", "must hold a JSON array"});
        return std::nullopt;
    }
    return value;
}

}  // namespace content_check
