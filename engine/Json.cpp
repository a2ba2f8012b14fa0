#include "engine/Json.h"

#include <array>
#include <charconv>

namespace engine {

bool ParseJson(std::string_view text, nlohmann::json::value_t expected, nlohmann::json& out,
               std::string& error) {
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& exception) {
        error = DescribeJsonError(exception);
        return false;
    }
    if (out.type() != expected) {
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

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

struct DecodedCharacter {
    char32_t codePoint;
    size_t length;  // bytes consumed
    bool valid;
};

// Decodes the first character of non-empty UTF-8 text. An ill-formed sequence decodes as U+FFFD
// and consumes its maximal valid prefix (at least one byte), as Unicode recommends.
DecodedCharacter DecodeUtf8(std::string_view text) {
    const auto byteAt = [text](size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byteAt(0);
    if (lead < 0x80) return {lead, 1, true};

    size_t length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;  // range of the byte after the lead, narrowed to exclude
    unsigned char high = 0xBF; // overlong forms, surrogates and values beyond U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {kReplacementCharacter, 1, false};
    }
    for (size_t index = 1; index < length; ++index) {
        if (index >= text.size() || byteAt(index) < low || byteAt(index) > high) {
            return {kReplacementCharacter, index, false};
        }
        codePoint = (codePoint << 6) | (byteAt(index) & 0x3Fu);
        low = 0x80;
        high = 0xBF;
    }
    return {codePoint, length, true};
}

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
    std::array<char, 12> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    text_.append(digits.data(), result.ptr);
    return *this;
}

void JsonObjectWriter::BeginMember(std::string_view name) {
    if (text_.size() > 1) text_ += ',';
    AppendString(name);
    text_ += ':';
}

void JsonObjectWriter::AppendString(std::string_view utf8) {
    text_ += '"';
    while (!utf8.empty()) {
        const DecodedCharacter character = DecodeUtf8(utf8);
        replacedInvalidUtf8_ |= !character.valid;
        AppendEscapedCharacter(text_, character.codePoint);
        utf8.remove_prefix(character.length);
    }
    text_ += '"';
}

}  // namespace engine
