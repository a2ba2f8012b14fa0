// Reading records from JSON by member name (nlohmann/json), and the exact writer of saved records.
#pragma once

// Type errors then carry the JSON path of the offending value, e.g. "(/3/Level)". Every file that
// uses nlohmann/json includes it through this header so that all agree on the setting.
#ifndef JSON_DIAGNOSTICS
#define JSON_DIAGNOSTICS 1
#endif
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An unset optional is JSON null, and null reads as unset.
NLOHMANN_JSON_NAMESPACE_BEGIN
template <class T>
struct adl_serializer<std::optional<T>> {
    template <class Json>
    static void to_json(Json& out, const std::optional<T>& value) {
        if (value) out = *value;
        else out = nullptr;
    }
    template <class Json>
    static void from_json(const Json& in, std::optional<T>& value) {
        if (in.is_null()) value.reset();
        else value = in.template get<T>();
    }
};
NLOHMANN_JSON_NAMESPACE_END

namespace engine {

// Parses text and checks that its top level is of the expected type. On failure returns false and
// sets error to what was wrong (with line and column for a syntax error).
bool ParseJson(std::string_view text, nlohmann::json::value_t expected, nlohmann::json& out,
               std::string& error);

// The library's message without its "[json.exception...]" tag.
std::string DescribeJsonError(const nlohmann::json::exception& exception);

// Reads a record from a JSON object by member name, through the record's from_json (for example
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT): absent members keep their defaults. On any
// error out is left unchanged and error says what was wrong, for the caller to report with the
// name of the file or key.
template <class T>
bool ReadJson(std::string_view text, T& out, std::string& error) {
    nlohmann::json json;
    if (!ParseJson(text, nlohmann::json::value_t::object, json, error)) return false;
    try {
        T value{};
        json.get_to(value);
        out = std::move(value);
        return true;
    } catch (const nlohmann::json::exception& exception) {
        error = DescribeJsonError(exception);
        return false;
    }
}

// Reads a JSON array of records, each as ReadJson does.
template <class T>
bool ReadJsonArray(std::string_view text, std::vector<T>& out, std::string& error) {
    nlohmann::json json;
    if (!ParseJson(text, nlohmann::json::value_t::array, json, error)) return false;
    try {
        std::vector<T> values;
        values.reserve(json.size());
        for (const auto& element : json) element.get_to(values.emplace_back());
        out = std::move(values);
        return true;
    } catch (const nlohmann::json::exception& exception) {
        error = DescribeJsonError(exception);
        return false;
    }
}

// Writes one JSON object in the exact form of saved records: no whitespace, members in the order
// they are added, strings with \" \\ \n \r \t \f \b, printable ASCII as itself and every other
// character as \u and four upper-case hex digits per UTF-16 code unit (a surrogate pair beyond
// U+FFFF). Text is UTF-8; each ill-formed sequence is written as U+FFFD.
class JsonObjectWriter {
public:
    // A string member, or null when the value is unset.
    JsonObjectWriter& Add(std::string_view name, const std::optional<std::string>& value);
    JsonObjectWriter& Add(std::string_view name, int32_t value);

    // The text of the object with the members added so far.
    std::string Text() const { return text_ + '}'; }

    // Whether some text given so far was not valid UTF-8 and had characters replaced.
    bool ReplacedInvalidUtf8() const { return replacedInvalidUtf8_; }

private:
    void BeginMember(std::string_view name);
    void AppendString(std::string_view utf8);

    std::string text_ = "{";
    bool replacedInvalidUtf8_ = false;
};

}  // namespace engine
