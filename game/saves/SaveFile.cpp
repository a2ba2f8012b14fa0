/*
 * Turns the store's entries into save file text and back, names the files, and writes a checked
 * set of entries over the store. Reading goes from the outside in: JSON, format, version, export
 * time, each value, then the player record, and the first failure ends it with an error and a
 * SaveProblem. The entries are handed out only after the last check, so a caller can take their
 * presence as success. Only ReplaceStore changes the store, and it expects entries that have been
 * through these checks or come from a store.
 */
#include "game/saves/SaveFile.h"

#include <ctime>
#include <limits>

#include "engine/Json.h"
#include "engine/Utf8.h"
#include "game/progress/LocalDataManager.h"
#include "game/saves/KnownKeys.h"

namespace game {

namespace {

using nlohmann::json;

std::string FormatUtc(SaveClock::time_point when, const char* format) {
    const std::time_t seconds = SaveClock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The longest format used here gives 20 characters, as in 2026-12-25T05:40:00Z, so 32 leaves
    // room for the closing null.
    char text[32];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

constexpr const char* kExportPrefix = "bunnytap-save-";
constexpr const char* kBeforeImportPrefix = "bunnytap-save-before-import-";
constexpr const char* kStampFormat = "%Y%m%d-%H%M%S";

const char* KindName(engine::PrefsKind kind) { return kind == engine::PrefsKind::Integer ? "an integer" : "text"; }

// The stored value of one key of the file, or what is wrong with it.
std::string ReadValue(const std::string& key, const json& value, engine::PrefsValue& out) {
    // An empty return means the value is good and out is filled. Fractions, booleans, null, arrays
    // and objects fall through to the last branch and are refused.
    if (value.is_number_integer()) {
        // Unsigned values are compared as unsigned, because 18446744073709551615 read as int64_t
        // would become -1 and pass. For example, 3000000000 is above 2147483647 and is refused,
        // while -5 takes the signed path and fits.
        const bool fits = value.is_number_unsigned()
                              ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                              : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                    value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits) return "key \"" + key + "\": " + value.dump() + " is beyond a 32-bit integer";
        out = static_cast<int32_t>(value.get<int64_t>());
    } else if (value.is_string()) {
        out = value.get<std::string>();
    } else {
        return "key \"" + key + "\": holds " + std::string(value.type_name()) + ", not an integer or text";
    }
    const std::optional<engine::PrefsKind> known = KnownKeyKind(key);
    // With no single kind to hold it to, the value is accepted as either integer or text.
    if (!known || *known == engine::PrefsKind::Other) return {};
    const bool isInteger = std::holds_alternative<int32_t>(out);
    if (isInteger != (*known == engine::PrefsKind::Integer))
        return "key \"" + key + "\": holds " + KindName(isInteger ? engine::PrefsKind::Integer : engine::PrefsKind::String) +
               " where the game keeps " + KindName(*known);
    return {};
}

}  // namespace

WrittenSave WriteSaveFile(const engine::PrefsEntries& entries, SaveClock::time_point exported) {
    WrittenSave written;
    // The ordered object keeps keys in the order they are added, so the text follows the order of
    // the entries.
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) {
        // The JSON library throws when it dumps text that is not UTF-8, so one such key or value
        // would cost the whole export. It is left out and reported instead.
        if (!engine::IsValidUtf8(key) ||
            (std::holds_alternative<std::string>(value) && !engine::IsValidUtf8(std::get<std::string>(value)))) {
            written.leftOut.push_back(key);
            continue;
        }
        // The visit assigns the held type itself, so an integer stays a JSON number and text a
        // JSON string; ReadValue relies on that difference.
        std::visit([&prefs, &name = key](const auto& v) { prefs[name] = v; }, value);
    }
    nlohmann::ordered_json file = {{"format", kSaveFormat},
                 {"version", kSaveVersion},
                 {"exported", FormatUtc(exported, "%Y-%m-%dT%H:%M:%SZ")},
                 {"prefs", std::move(prefs)}};
    written.text = file.dump(2) + "\n";
    return written;
}

ReadSave ReadSaveFile(std::string_view text) {
    ReadSave read;
    json file;
    if (!engine::ParseJson(text, json::value_t::object, file, read.error)) {
        read.error = "not a save file: " + read.error;
        read.problem = SaveProblem::NotASave;
        return read;
    }
    const auto format = file.find("format");
    if (format == file.end() || *format != kSaveFormat) {
        read.error = std::string("not a save file: \"format\" is not \"") + kSaveFormat + "\"";
        read.problem = SaveProblem::NotASave;
        return read;
    }
    const auto version = file.find("version");
    if (version == file.end() || !version->is_number_integer()) {
        read.error = "\"version\" is missing or not a whole number";
        read.problem = SaveProblem::NotASave;
        return read;
    }
    // This comes before any look at the values, so a file of version 2 is reported as OtherVersion
    // even if its contents are laid out differently.
    if (*version != kSaveVersion) {
        read.error = "version " + version->dump() + " is not one this game reads (it reads version " +
                     std::to_string(kSaveVersion) + ")";
        read.problem = SaveProblem::OtherVersion;
        return read;
    }
    // The time is optional and is not used; only a value of the wrong type is refused.
    if (const auto exported = file.find("exported"); exported != file.end() && !exported->is_string()) {
        read.error = "\"exported\" is not text";
        read.problem = SaveProblem::NotASave;
        return read;
    }
    const auto prefs = file.find("prefs");
    if (prefs == file.end() || !prefs->is_object()) {
        read.error = "\"prefs\" is missing or not an object";
        read.problem = SaveProblem::NotASave;
        return read;
    }
    engine::PrefsEntries entries;
    for (const auto& [key, value] : prefs->items()) {
        // entries[key] makes the slot that ReadValue fills through its reference. A refused value
        // leaves a half-filled map, which is harmless because it is local and dropped on return.
        if (read.error = ReadValue(key, value, entries[key]); !read.error.empty()) {
            read.problem = SaveProblem::BadValue;
            return read;
        }
        if (!KnownKeyKind(key)) read.unknownKeys.push_back(key);
    }
    // std::get cannot throw here: KnownKeyKind gives String for this key, so ReadValue has already
    // refused an integer. A save without a record is accepted.
    if (const auto record = entries.find(store_keys::kPlayerData); record != entries.end()) {
        // Filled only to prove that the record loads; the entries keep the original text.
        PlayerData data;
        if (std::string problem = ReadStoredRecord(std::get<std::string>(record->second), data); !problem.empty()) {
            read.error = std::string("key \"") + store_keys::kPlayerData + "\": the record cannot be read: " + problem;
            read.problem = SaveProblem::BadRecord;
            return read;
        }
    }
    read.entries = std::move(entries);
    return read;
}

std::string ExportFileName(SaveClock::time_point when) {
    return kExportPrefix + FormatUtc(when, kStampFormat) + ".json";
}

std::string BeforeImportFileName(SaveClock::time_point when) {
    return kBeforeImportPrefix + FormatUtc(when, kStampFormat) + ".json";
}

// Checks only the shape of the name, not whether the digits form a real date. An export name has
// 14 + 15 + 5 = 34 characters. A before-import name begins with the same prefix but has 48, so the
// length test keeps it out.
bool IsExportFileName(std::string_view name) {
    constexpr std::string_view prefix = kExportPrefix;
    constexpr size_t stampLength = 15;  // YYYYMMDD-HHMMSS
    if (!name.starts_with(prefix) || !name.ends_with(".json") || name.size() != prefix.size() + stampLength + 5)
        return false;
    const std::string_view stamp = name.substr(prefix.size(), stampLength);
    // Index 8 is the dash between the eight digits of the date and the six of the time.
    for (size_t i = 0; i < stamp.size(); ++i)
        if (i == 8 ? stamp[i] != '-' : !std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
    return true;
}

// The inner braces end the batch before the comparison, so what is compared is the store after the
// write. Deleting first removes keys that the new entries lack; without it they would survive and
// the comparison would fail.
bool ReplaceStore(engine::IPrefs& prefs, const engine::PrefsEntries& entries) {
    {
        engine::PrefsBatch batch(prefs);
        prefs.DeleteAll();
        for (const auto& [key, value] : entries) {
            if (const auto* number = std::get_if<int32_t>(&value))
                prefs.SetInt(key, *number);
            else
                prefs.SetString(key, std::get<std::string>(value));
        }
    }
    return prefs.Entries() == entries;
}

}  // namespace game
