// settings.json, read as the game reads it: parsed, then every section reader's typed look-ups.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Json.h"
#include "game/progress/ProgressTables.h"
#include "game/settings/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json root;
    std::string error;
    if (!engine::ParseJson(text, nlohmann::json::value_t::object, root, error)) return 0;
    engine::Log log;
    const auto settings = game::GameSettings::FromJson(root, "settings.json");
    game::LoadProgressTables(settings, log);
    // Every kind of value the scenes read, under each section the file holds.
    for (const auto& [section, values] : root.items()) {
        if (!values.is_object()) continue;
        for (const auto& [key, value] : values.items()) {
            settings.Get<int>(section, key, 0, log);
            settings.Get<float>(section, key, 0, log);
            settings.Get<bool>(section, key, false, log);
            settings.Get<std::string>(section, key, "", log);
            settings.Get<std::vector<int>>(section, key, {}, log);
            settings.Get<std::vector<float>>(section, key, {}, log);
        }
    }
    return 0;
}
