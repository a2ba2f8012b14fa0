/*
 * Parses JSON under a nesting limit, explains why a value does not fit a record, and writes
 * records as pure ASCII. When a record is read, DescribeNumberBeyondFields must run on the parsed
 * value before conversion, and DescribeLossyRead compares the two sides after it. Both return
 * empty text for no problem and otherwise add the member or entry at each level as the recursion
 * unwinds, so the message reads from the outside in.
 */
#include "engine/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/Utf8.h"

namespace engine {

namespace {

// Thrown by the parser callback to abandon a parse. It does not derive from the library's
// exception, so it reaches its own catch clause.
struct NestedTooDeep {};

}  // namespace

bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error) {
    // The library's parser keeps its own stack; the callback stops it at the first container
    // that would sit deeper than the limit (depth counts the containers around it).
    const auto refuseDeepNesting = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The outermost container arrives with depth 0, so with a limit of 64 the 64th level
        // arrives with 63 and passes, while the 65th arrives with 64 and is refused.
        if (opens && depth >= kMaxJsonDepth) throw NestedTooDeep{};
        // Returning false would make the library drop the value from the result.
        return true;
    };
    try {
        // The assignment happens only when the parse succeeds, so a failure leaves out as it was.
        out = nlohmann::json::parse(text.begin(), text.end(), refuseDeepNesting);
    } catch (const nlohmann::json::exception& exception) {
        // A syntax error, or a number too large for a double (out of range).
        error = DescribeJsonError(exception);
        return false;
    } catch (const NestedTooDeep&) {
        error = "arrays and objects nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    return true;
}

bool ParseJson(std::string_view text, nlohmann::json::value_t expected, nlohmann::json& out,
               std::string& error) {
    if (!ParseJson(text, out, error)) return false;
    // By now out holds the parsed value, so a wrong top-level type, unlike a syntax error, does
    // change it.
    if (out.type() != expected) {
        // Builds an empty value of the expected type just to get the library's name for it.
        error = std::string("top level must be ") + nlohmann::json(expected).type_name() +
                ", but is " + out.type_name();
        return false;
    }
    return true;
}

std::string DescribeJsonError(const nlohmann::json::exception& exception) {
    const std::string_view message = exception.what();
    const size_t tagEnd = message.find("] ");
    return std::string(tagEnd == std::string_view::npos ? message : message.substr(tagEnd + 2));
}

std::string DescribeLossyRead(const nlohmann::json& inText, const nlohmann::json& asRead) {
    if (inText.is_object() && asRead.is_object()) {
        for (const auto& [name, value] : inText.items()) {
            const auto read = asRead.find(name);
            // A member the record does not write back is unknown to it and is ignored, not
            // reported.
            if (read == asRead.end()) continue;
            if (std::string inner = DescribeLossyRead(value, *read); !inner.empty())
                return "member \"" + name + "\": " + inner;
        }
        return {};
    }
    if (inText.is_array() && asRead.is_array() && inText.size() == asRead.size()) {
        for (size_t index = 0; index < inText.size(); ++index) {
            if (std::string inner = DescribeLossyRead(inText[index], asRead[index]); !inner.empty())
                return "entry " + std::to_string(index) + ": " + inner;
        }
        return {};
    }
    if (!asRead.is_number()) return {};
    // Catches a boolean in a number field, where true would have been read as 1.
    if (!inText.is_number()) return std::string("type must be number, but is ") + inText.type_name();
    // A floating-point field accepts every number, including one rounded to fit.
    if (asRead.is_number_float()) return {};
    // Judged by how the number is stored, so 2.0 is refused for a whole-number field just as 2.5
    // is.
    if (inText.is_number_float()) return "must be a whole number, but is " + inText.dump();
    // For example, 300 read into an 8-bit unsigned field comes back as 44 and differs.
    if (inText != asRead) return inText.dump() + " is out of range";
    return {};
}

std::string DescribeNumberBeyondFields(const nlohmann::json& value) {
    constexpr double kLargestFieldValue = 2147483648.0;  // 2^31
    if (value.is_object()) {
        for (const auto& [name, member] : value.items())
            if (std::string inner = DescribeNumberBeyondFields(member); !inner.empty())
                return "member \"" + name + "\": " + inner;
    } else if (value.is_array()) {
        for (size_t index = 0; index < value.size(); ++index)
            if (std::string inner = DescribeNumberBeyondFields(value[index]); !inner.empty())
                return "entry " + std::to_string(index) + ": " + inner;
    } else if (value.is_number_float() && !(std::fabs(value.get<double>()) < kLargestFieldValue)) {
        // The negated comparison also refuses NaN, for which every ordering test is false.
        return value.dump() + " is out of range";
    } else if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{INT32_MAX}) {
        // Unsigned values must be tested before the signed branch, because is_number_integer is
        // true for them too and a cast to int64_t would turn 18446744073709551615 into -1, which
        // would pass.
        return value.dump() + " is out of range";
    } else if (value.is_number_integer() &&
               (value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX)) {
        return value.dump() + " is out of range";
    }
    return {};
}

namespace {

void AppendUnicodeEscape(std::string& out, char32_t codeUnit) {
    static constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(codeUnit >> shift) & 0xFu];
}

void AppendEscapedCharacter(std::string& out, char32_t codePoint) {
    switch (codePoint) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '\f': out += "\\f"; return;
        case '\b': out += "\\b"; return;
        default: break;
    }
    if (codePoint >= 32 && codePoint <= 126) {
        out += static_cast<char>(codePoint);
    } else if (codePoint > 0xFFFF) {
        // U+1F600 leaves offset 0xF600; its upper bits 0x3D give D83D and its low ten bits 0x200
        // give DE00.
        const char32_t offset = codePoint - 0x10000;
        AppendUnicodeEscape(out, 0xD800 + (offset >> 10));
        AppendUnicodeEscape(out, 0xDC00 + (offset & 0x3FFu));
    } else {
        AppendUnicodeEscape(out, codePoint);
    }
}

}  // namespace

JsonObjectWriter& JsonObjectWriter::Add(std::string_view name,
                                        const std::optional<std::string>& value) {
    BeginMember(name);
    if (value) AppendString(*value);
    else text_ += "null";
    return *this;
}

JsonObjectWriter& JsonObjectWriter::Add(std::string_view name, int32_t value) {
    BeginMember(name);
    // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of
    // room; to_chars writes no terminator, hence the append up to result.ptr.
    std::array<char, 12> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    text_.append(digits.data(), result.ptr);
    return *this;
}

void JsonObjectWriter::BeginMember(std::string_view name) {
    // The text starts as a lone brace, so a length above 1 means a member is already there and
    // needs a comma after it.
    if (text_.size() > 1) text_ += ',';
    AppendString(name);
    text_ += ':';
}

void JsonObjectWriter::AppendString(std::string_view utf8) {
    text_ += '"';
    for (char32_t codePoint : DecodeUtf8(utf8)) AppendEscapedCharacter(text_, codePoint);
    text_ += '"';
}

}  // namespace engine
