/*
 * Compares one JSON record with a list of field names and types, turning each difference into a
 * problem. The type test and the wording of the message are both chosen by the field's type, so a
 * new type needs a case in each of the two switches.
 */
#include "tools/content_check/FieldCheck.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace content_check {
namespace {

// Number accepts whole numbers and fractions alike, while Int32 also checks the range.
bool HasType(const nlohmann::json& value, FieldType type) {
    switch (type) {
    case FieldType::String: return value.is_string();
    case FieldType::Int32: return IsInt32(value);
    case FieldType::Bool: return value.is_boolean();
    case FieldType::Number: return value.is_number();
    }
    return false;
}

std::string_view TypeName(FieldType type) {
    switch (type) {
    case FieldType::String: return "a string";
    case FieldType::Int32: return "a 32-bit integer";
    case FieldType::Bool: return "true or false";
    case FieldType::Number: return "a number";
    }
    return "";
}

}  // namespace

bool IsInt32(const nlohmann::json& value) {
    // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit
    // number would turn into -1 and pass the range test.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    }
    // Rejects anything stored as floating point, so 3.0 fails although it has no fraction.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

bool CheckFields(const nlohmann::json& record, std::span<const FieldSpec> shape, bool exact,
                 const std::string& file, const std::string& entry, Problems& problems) {
    // Fields can only be looked up in an object, so anything else ends here with one problem.
    if (!record.is_object()) {
        problems.push_back({file, entry, "must be a JSON object"});
        return false;
    }
    // The loop goes on after a fault, so a record with one field missing and another of the wrong
    // type gives two problems in one run.
    bool valid = true;
    for (const FieldSpec& field : shape) {
        const std::string name(field.name);
        const auto found = record.find(name);
        if (found == record.end()) {
            problems.push_back({file, entry, "missing field \"" + name + "\""});
            valid = false;
        } else if (!HasType(*found, field.type)) {
            problems.push_back(
                {file, entry, "field \"" + name + "\" must be " + std::string(TypeName(field.type))});
            valid = false;
        }
    }
    if (exact) {
        for (const auto& item : record.items()) {
            const std::string& name = item.key();  // a structured binding cannot be captured before clang 16
            const bool known = std::any_of(shape.begin(), shape.end(),
                                           [&](const FieldSpec& field) { return field.name == name; });
            if (!known) problems.push_back({file, entry, "unknown field \"" + name + "\""});
        }
    }
    return valid;
}

}  // namespace content_check
