/*
 * Looks up engine keys by name and lists the known names, both from the one table in Names(). A
 * key added there is therefore accepted in scripts and shown in the error message alike.
 */
#include "app/script/KeyNames.h"

#include <array>
#include <utility>
#include <vector>

namespace script {

namespace {

using engine::Key;

const std::vector<std::pair<std::string, Key>>& Names() {
    static const std::vector<std::pair<std::string, Key>> names = [] {
        std::vector<std::pair<std::string, Key>> list = {
            {"Space", Key::Space},   {"Return", Key::Return}, {"Escape", Key::Escape}, {"Backspace", Key::Backspace},
            {"Tab", Key::Tab},       {"Delete", Key::Delete}, {"Left", Key::Left},     {"Right", Key::Right},
            {"Up", Key::Up},         {"Down", Key::Down},     {"F11", Key::F11},
        };
        // Counts on the letters having consecutive values in Key: i = 2 pairs "C" with Key::A + 2.
        // The digits below need the same from Num0.
        for (int i = 0; i < 26; ++i)
            list.emplace_back(std::string(1, static_cast<char>('A' + i)), static_cast<Key>(static_cast<int>(Key::A) + i));
        for (int i = 0; i < 10; ++i)
            list.emplace_back(std::string(1, static_cast<char>('0' + i)), static_cast<Key>(static_cast<int>(Key::Num0) + i));
        return list;
    }();
    return names;
}

}  // namespace

// The match is exact and case-sensitive, so "a" finds nothing while "A" does.
std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [known, key] : Names())
        if (known == name) return key;
    return std::nullopt;
}

std::string KnownKeyNames() {
    std::string all;
    for (const auto& [known, key] : Names()) {
        if (!all.empty()) all += ' ';
        all += known;
    }
    return all;
}

}  // namespace script
