#include "tools/content_check/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/Json.h"

namespace content_check {

std::optional<nlohmann::json> ReadJsonFile(const ResourceRoot& root, const std::string& file,
                                           Problems& problems) {
    std::ifstream stream(root.Dir() / file, std::ios::binary);
    if (!stream) {
        problems.push_back({file, "", "file not found"});
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    nlohmann::json value;
    std::string error;
    if (!engine::ParseJson(text.str(), value, error)) {  // syntax, too deep, or a number beyond a double
        problems.push_back({file, "", "not valid JSON: " + error});
        return std::nullopt;
    }
    return std::optional<nlohmann::json>(std::in_place, std::move(value));
}

std::optional<nlohmann::json> ReadJsonArray(const ResourceRoot& root, const std::string& file,
                                            Problems& problems) {
    auto value = ReadJsonFile(root, file, problems);
    if (value && !value->is_array()) {
        problems.push_back({file, "", "must hold a JSON array"});
        return std::nullopt;
    }
    return value;
}

}  // namespace content_check
