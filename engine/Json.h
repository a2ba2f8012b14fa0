// Reading records from JSON by member name (nlohmann/json), and the exact writer of saved records.
#pragma once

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

// The deepest nesting of arrays and objects a reader of outside input accepts. Every walk over a
// parsed value may recurse this deep, never deeper.
inline constexpr int kMaxJsonDepth = 64;

// Parses text of any top-level type without recursion, refusing nesting beyond kMaxJsonDepth. On
// failure returns false and sets error to what was wrong (with line and column for a syntax error).
bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error);

// As above, and checks that the top level is of the expected type.
bool ParseJson(std::string_view text, nlohmann::json::value_t expected, nlohmann::json& out,
               std::string& error);

// The library's message without its "[json.exception...]" tag.
std::string DescribeJsonError(const nlohmann::json::exception& exception);

// The library converts where a reader must refuse: a boolean or a fraction read into a number
// field, an integer too wide for its field. Compares the value in the text with the value read,
// written back as JSON, and describes the first one that changed (with its member and entry), or
// gives empty text when nothing did.
std::string DescribeLossyRead(const nlohmann::json& inText, const nlohmann::json& asRead);

// The library turns a number into an integer or float field by a plain cast, which wraps a wide
// integer (18446744073709551615 reads as -1) and is undefined for a fraction beyond the field's
// range. No field of ours holds a value beyond 32 bits, so such a number is refused before any
// conversion: this describes the first one (with its member and entry), or gives empty text
// when there is none.
std::string DescribeNumberBeyondFields(const nlohmann::json& value);

namespace json_detail {

// The library's conversion errors do not say where the bad value is: this finds the first member
// that fails to convert when read on its own. Empty when none does.
template <class T>
std::string FailingMember(const nlohmann::json& object) {
    for (const auto& [name, value] : object.items()) {
        T probe{};
        try {
            nlohmann::json::object({{name, value}}).get_to(probe);
        } catch (const nlohmann::json::type_error&) {
            return name;
        } catch (const nlohmann::json::exception&) {
            // A member that cannot be read alone (a required one is missing) proves nothing.
        }
    }
    return {};
}

template <class T>
bool ReadRecord(const nlohmann::json& json, T& out, std::string& error) {
    if (!json.is_object()) {
        error = std::string("type must be object, but is ") + json.type_name();
        return false;
    }
    error = DescribeNumberBeyondFields(json);
    if (!error.empty()) return false;
    try {
        T value{};
        json.get_to(value);
        error = DescribeLossyRead(json, nlohmann::json(value));
        if (!error.empty()) return false;
        out = std::move(value);
        return true;
    } catch (const nlohmann::json::exception& exception) {
        const std::string member = FailingMember<T>(json);
        error = DescribeJsonError(exception);
        if (!member.empty()) error = "member \"" + member + "\": " + error;
        return false;
    }
}

}  // namespace json_detail

// Reads a record from a JSON object by member name, through the record's from_json (for example
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT): absent members keep their defaults. On any
// error out is left unchanged and error says what was wrong and where, for the caller to report
// with the name of the file or key.
template <class T>
bool ReadJson(std::string_view text, T& out, std::string& error) {
    nlohmann::json json;
    return ParseJson(text, nlohmann::json::value_t::object, json, error) &&
           json_detail::ReadRecord(json, out, error);
}

// Reads a record from an already parsed JSON value, as ReadJson does.
template <class T>
bool ReadJsonValue(const nlohmann::json& json, T& out, std::string& error) {
    return json_detail::ReadRecord(json, out, error);
}

// Reads a JSON array of records, each as ReadJson does; an error names the entry (from 0).
template <class T>
bool ReadJsonArray(std::string_view text, std::vector<T>& out, std::string& error) {
    nlohmann::json json;
    if (!ParseJson(text, nlohmann::json::value_t::array, json, error)) return false;
    std::vector<T> values(json.size());
    for (size_t index = 0; index < values.size(); ++index) {
        if (!json_detail::ReadRecord(json[index], values[index], error)) {
            error = "entry " + std::to_string(index) + ": " + error;
            return false;
        }
    }
    out = std::move(values);
    return true;
}

// Writes one JSON object in the exact form of saved records: no whitespace, members in the order
// they are added, strings with \" \\ \n \r \t \f \b, printable ASCII as itself and every other
// character as \u and four upper-case hex digits per UTF-16 code unit (a surrogate pair beyond
// U+FFFF). Text is UTF-8; an invalid byte is written as U+FFFD (see DecodeUtf8).
class JsonObjectWriter {
public:
    // A string member, or null when the value is unset.
    JsonObjectWriter& Add(std::string_view name, const std::optional<std::string>& value);
    JsonObjectWriter& Add(std::string_view name, int32_t value);

    // The text of the object with the members added so far.
    std::string Text() const { return text_ + '}'; }

private:
    void BeginMember(std::string_view name);
    void AppendString(std::string_view utf8);

    std::string text_ = "{";
};

}  // namespace engine
