#include "platform/web/WebPrefs.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace platform::web {

bool WebPrefs::Load(std::string_view json, engine::Log& log) {
    nlohmann::json stored = nlohmann::json::parse(json, nullptr, false);
    if (!stored.is_object()) {
        log.Error("The saved game in the browser's storage cannot be read; the game starts without it");
        return false;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            values_.SetString(key, value.get<std::string>());
        } else if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                   value.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            values_.SetInt(key, static_cast<int32_t>(value.get<int64_t>()));
        } else {
            log.Error("Stored key \"" + key + "\" holds neither a 32-bit integer nor a string; it is left as it is");
        }
    }
    return true;
}

void WebPrefs::SetInt(const std::string& key, int32_t value) {
    values_.SetInt(key, value);
    writer_.PutInt(key, value);
}

void WebPrefs::SetString(const std::string& key, const std::string& value) {
    values_.SetString(key, value);
    writer_.PutString(key, value);
}

void WebPrefs::DeleteAll() {
    values_.DeleteAll();
    writer_.Clear();
}

}  // namespace platform::web
