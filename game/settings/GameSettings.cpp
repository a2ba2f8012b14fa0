#include "game/settings/GameSettings.h"

#include <array>

namespace game {

GameSettings GameSettings::Load(engine::Resources& resources, engine::Log& log) {
    auto file = resources.Find(kPath, std::array<std::string_view, 1>{".json"});
    std::string name = file ? file->string() : (resources.root() / "settings.json").string();
    auto asset = resources.LoadText(kPath);
    if (!asset) {
        log.Error(name + ": the content settings file is missing; using built-in defaults");
        return FromJson(nlohmann::json::object(), name);
    }
    nlohmann::json root;
    std::string error;
    if (!engine::ParseJson(asset->text, nlohmann::json::value_t::object, root, error)) {
        log.Error(name + ": cannot read the content settings (" + error + "); using built-in defaults");
        return FromJson(nlohmann::json::object(), name);
    }
    return FromJson(std::move(root), name);
}

GameSettings GameSettings::FromJson(nlohmann::json root, std::string fileName) {
    GameSettings settings;
    settings.root_ = std::move(root);
    settings.fileName_ = std::move(fileName);
    return settings;
}

const nlohmann::json* GameSettings::Find(const std::string& section, const std::string& key) const {
    auto s = root_.find(section);
    if (s == root_.end() || !s->is_object()) return nullptr;
    auto v = s->find(key);
    return v == s->end() ? nullptr : &*v;
}

void GameSettings::Override(const std::string& section, const std::string& key, nlohmann::json value) {
    nlohmann::json& s = root_[section];
    if (!s.is_object()) s = nlohmann::json::object();
    s[key] = std::move(value);
}

bool GameSettings::Has(const std::string& section, const std::string& key) const { return Find(section, key) != nullptr; }

}  // namespace game
