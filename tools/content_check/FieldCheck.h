// Checking the fields of one JSON record against the record's shape.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/content_check/Problem.h"

namespace content_check {

enum class FieldType { String, Int32, Bool, Number };

struct FieldSpec {
    std::string_view name;
    FieldType type;
};

// True when `value` is a 32-bit signed integer (a JSON number without fraction in range).
bool IsInt32(const nlohmann::json& value);

// True when `record` is an object holding every field of `shape` with its type and, when
// `exact`, no other field. Each fault is one problem at `file`, `entry`.
bool CheckFields(const nlohmann::json& record, std::span<const FieldSpec> shape, bool exact,
                 const std::string& file, const std::string& entry, Problems& problems);

}  // namespace content_check
