/*
 * Turns the text of a story file into lines while the JSON parser walks it. The parser calls one
 * method per token: an object in the outer array adds a line, a key selects the member to fill,
 * and the value that follows is stored through the selected pointer. The nesting depth tells line
 * members from the contents of skipped values. A callback that returns false stops the parse with
 * its message in error, and the lines reach the caller only when the whole text has been read.
 */
#include "game/story/StoryFileReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Json.h"
#include "game/story/StoryLineFormat.h"

namespace game {

namespace {

using Json = nlohmann::json;

// Fills lines as the parser walks the file, without building a document first. Depth 1 is
// inside the file's array, 2 inside a line, 3 and more inside a member value that is skipped.
class StoryLineReader final : public nlohmann::json_sax<Json> {
public:
    std::vector<StoryData> lines;
    std::string error;

    bool null() override { return Other("null"); }
    bool boolean(bool) override { return Other("boolean"); }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Capped before the cast, since a large unsigned value would otherwise turn negative:
        // 18446744073709551615 would become -1 and pass the range check in Integer.
        return Integer(static_cast<number_integer_t>(
            std::min<number_unsigned_t>(value, std::numeric_limits<number_integer_t>::max())));
    }
    bool number_float(number_float_t, const string_t&) override { return Other("number"); }
    bool binary(binary_t&) override { return Other("binary"); }
    bool string(string_t& value) override {
        if (depth_ != 2 || !text_) return Other("string");
        *text_ = std::move(value);
        return true;
    }

    bool start_object(std::size_t) override {
        // The new line starts with its default values, which is what members left out of the file
        // keep.
        if (depth_ == 1) lines.emplace_back();
        else if (!Other("object")) return false;
        return Enter();
    }
    bool start_array(std::size_t) override {
        // Only the outermost array is accepted without a check; one directly inside it is refused
        // by Other, as an entry must be an object.
        if (depth_ > 0 && !Other("array")) return false;
        return Enter();
    }
    bool key(string_t& name) override {
        // Keys deeper down belong to a skipped value, and must not select a member even when they
        // share its name.
        if (depth_ == 2) Select(name);
        return true;
    }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& exception) override {
        error = engine::DescribeJsonError(exception);
        return false;
    }

private:
    // A value that is not a line member's string or integer: fine only where it is skipped.
    bool Other(const char* type) {
        if (depth_ == 0) return Fail(std::string("top level must be array, but is ") + type);
        if (depth_ == 1)
            return Fail("entry " + std::to_string(lines.size()) + ": type must be object, but is " + type);
        if (depth_ == 2 && (text_ || action_))
            return Fail(Member() + (text_ ? "type must be string" : "type must be integer") + ", but is " + type);
        return true;
    }
    bool Integer(number_integer_t value) {
        if (depth_ != 2 || !action_) return Other("number");
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return Fail(Member() + "value " + std::to_string(value) + " is out of range");
        *action_ = static_cast<int32_t>(value);
        return true;
    }
    bool Enter() {
        // The outer array counts as level 1 and a line as level 2, so skipped values share the
        // same limit.
        if (++depth_ > engine::kMaxJsonDepth)
            return Fail("arrays and objects nested deeper than " + std::to_string(engine::kMaxJsonDepth) + " levels");
        return true;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
    std::string Member() const {
        return "entry " + std::to_string(lines.size() - 1) + ": member \"" + member_ + "\": ";
    }

    void Select(const std::string& name) {
        StoryData& line = lines.back();
        member_ = name;
        const StoryMember* member = FindStoryMember(name);
        // Both pointers stay null for an unknown name, which is how its value comes to be skipped.
        // They point into the last line, and growing the vector may move it, but a new line's key
        // selects afresh before any of its values is stored.
        text_ = member && member->text ? &(line.*member->text) : nullptr;
        action_ = member && member->integer ? &(line.*member->integer) : nullptr;
    }

    int depth_ = 0;
    std::string member_;
    std::string* text_ = nullptr;  // the string member being read
    int32_t* action_ = nullptr;    // or the integer one
};

}  // namespace

bool ReadStoryFile(std::string_view text, std::vector<StoryData>& lines, std::string& error) {
    StoryLineReader reader;
    // An empty text fails as a parse error, while an empty array succeeds and gives no lines.
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
        error = reader.error;
        return false;
    }
    lines = std::move(reader.lines);
    return true;
}

}  // namespace game
