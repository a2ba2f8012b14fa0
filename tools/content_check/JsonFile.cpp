#include "tools/content_check/JsonFile.h"

#include <fstream>
#include <sstream>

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
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& error) {  // syntax, or a number beyond a double
        problems.push_back({file, "", std::string("not valid JSON: ") + error.what()});
        return std::nullopt;
    }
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
