// Reading a content file as JSON, with its faults as problems.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"

namespace content_check {

// The parsed file `file` (relative to the root), or nothing when it is missing or not JSON.
std::optional<nlohmann::json> ReadJsonFile(const ResourceRoot& root, const std::string& file,
                                           Problems& problems);

// As ReadJsonFile, and the file must hold a JSON array.
std::optional<nlohmann::json> ReadJsonArray(const ResourceRoot& root, const std::string& file,
                                            Problems& problems);

}  // namespace content_check
