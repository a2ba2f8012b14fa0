/*
 * Converts between UTF-8 bytes and code points. Decoding, validating and measuring all go through
 * DecodeOne, so they agree on what is invalid; a bad sequence uses up one byte and decoding
 * resumes at the next.
 */
#include "engine/Utf8.h"

namespace engine {

namespace {

// Decodes one sequence at text[i]; returns its length and the code point (U+FFFD when invalid).
size_t DecodeOne(std::string_view text, size_t i, char32_t& out) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The high bits of the lead byte give the length. A stray continuation byte such as 0x80, or a
    // lead from 0xF8 up, matches no pattern and yields 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        out = 0xFFFD;
        return 1;
    }
    // The mask strips the length marker: for 0xE2 0x82 0xAC the lead leaves 2, and the two shifts
    // below build 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            out = 0xFFFD;
            return 1;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Smallest value each length may encode, indexed by length. It rejects overlong forms: 0xC0
    // 0x80 decodes to 0, which is below 0x80.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        out = 0xFFFD;
        return 1;
    }
    out = cp;
    return length;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    // Each code point uses at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        i += DecodeOne(text, i, cp);
        out.push_back(cp);
    }
    return out;
}

size_t Utf8SequenceLength(std::string_view text, size_t i) {
    char32_t cp;
    return DecodeOne(text, i, cp);
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        size_t length = DecodeOne(text, i, cp);
        if (cp == 0xFFFD && length == 1) return false;  // a real U+FFFD is three bytes long
        i += length;
    }
    return true;
}

std::string ValidUtf8(std::string_view text) { return EncodeUtf8(DecodeUtf8(text)); }

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string EncodeUtf8(const std::vector<char32_t>& codepoints) {
    std::string out;
    for (char32_t cp : codepoints) AppendUtf8(out, cp);
    return out;
}

}  // namespace engine
