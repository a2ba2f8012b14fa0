// The designer values of the content pack ("settings.json"): one section per component that
// reads them, each an object of that component's fields. Scene builders copy them onto the
// components they create, as a scene file would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

class GameSettings {
public:
    static constexpr const char* kPath = "settings";

    // Reads settings.json from the content root. A missing or unreadable file is logged with its
    // name and gives empty settings, so every value falls back to its default.
    static GameSettings Load(engine::Resources& resources, engine::Log& log);
    static GameSettings FromJson(nlohmann::json root, std::string fileName);

    const std::string& fileName() const { return fileName_; }
    // Sets section.key over what the file says (the command line's switches).
    void Override(const std::string& section, const std::string& key, nlohmann::json value);
    bool Has(const std::string& section, const std::string& key) const;

    // The value of section.key; nullopt when absent or not readable as T (a value of the wrong
    // type, or one the conversion would change), with error saying why.
    template <class T>
    std::optional<T> Read(const std::string& section, const std::string& key, std::string& error) const {
        const nlohmann::json* value = Find(section, key);
        if (!value) return std::nullopt;
        error = engine::DescribeNumberBeyondFields(*value);
        if (!error.empty()) return std::nullopt;
        try {
            T read = value->get<T>();
            error = engine::DescribeLossyRead(*value, nlohmann::json(read));
            if (error.empty()) return read;
        } catch (const nlohmann::json::exception& exception) {
            error = engine::DescribeJsonError(exception);
        }
        return std::nullopt;
    }

    // The value of section.key, or the fallback when absent. A value of the wrong type is logged
    // with the file and key and also gives the fallback.
    template <class T>
    T Get(const std::string& section, const std::string& key, T fallback, engine::Log& log) const {
        std::string error;
        if (std::optional<T> read = Read<T>(section, key, error)) return *std::move(read);
        if (!error.empty())
            log.Error(fileName_ + ": " + section + "." + key + " has the wrong type: " + error);
        return fallback;
    }

private:
    const nlohmann::json* Find(const std::string& section, const std::string& key) const;

    nlohmann::json root_ = nlohmann::json::object();
    std::string fileName_ = "settings.json";
};

}  // namespace game
