// UTF-8 helpers. Invalid bytes decode as U+FFFD, one per byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);
std::string EncodeUtf8(const std::vector<char32_t>& codepoints);
// Byte length of the UTF-8 sequence starting at text[i] (1 for an invalid byte).
size_t Utf8SequenceLength(std::string_view text, size_t i);
bool IsValidUtf8(std::string_view text);
// The text with each invalid byte replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace engine
