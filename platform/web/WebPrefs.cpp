/*
 * Keeps the stored values in memory, answers reads from there and sends changes on to the writer.
 * A key belongs in values_ when it holds an integer or a string and in others_ when it holds
 * something else, so a change that adds it to one also takes it out of the other. Load fills both
 * without writing; after that, a setter updates the memory first and then writes, alone or within
 * an open batch.
 */
#include "platform/web/WebPrefs.h"

#include <limits>

#include "engine/Json.h"

namespace platform::web {

bool WebPrefs::Load(std::string_view json, engine::Log& log) {
    nlohmann::json stored;
    std::string error;
    if (!engine::ParseJson(json, nlohmann::json::value_t::object, stored, error)) {
        log.Error("The saved game in the browser's storage cannot be read; the game starts without it");
        return false;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                   value.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            values_[key] = static_cast<int32_t>(value.get<int64_t>());
        } else {
            // A fraction such as 2.5, a boolean or a nested object ends here, and only its key is
            // remembered.
            others_.insert(key);
            log.Error("Stored key \"" + key + "\" holds neither a 32-bit integer nor a string; it is kept as it is");
        }
    }
    return true;
}

int32_t WebPrefs::GetInt(const std::string& key) {
    auto found = values_.find(key);
    // A string under the key gives 0, just as an absent key does; KindOf tells them apart.
    const int32_t* value = found == values_.end() ? nullptr : std::get_if<int32_t>(&found->second);
    return value ? *value : 0;
}

std::string WebPrefs::GetString(const std::string& key) {
    auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string();
}

template <class Change>
void WebPrefs::Write(Change change) {
    if (batchDepth_ == 0) writer_.Begin();
    change();
    if (batchDepth_ == 0) writer_.Commit();
}

bool WebPrefs::Holds(const std::string& key, const engine::PrefsValue& value) const {
    if (!writer_.FirstFailure().empty()) return false;
    const auto stored = values_.find(key);
    // The kinds must match too: a stored integer 5 does not equal the string "5", so that is
    // written.
    return stored != values_.end() && stored->second == value;
}

void WebPrefs::SetInt(const std::string& key, int32_t value) {
    if (Holds(key, value)) return;
    others_.erase(key);
    values_[key] = value;
    Write([&] { writer_.PutInt(key, value); });
}

void WebPrefs::SetString(const std::string& key, const std::string& value) {
    if (Holds(key, value)) return;
    others_.erase(key);
    values_[key] = value;
    Write([&] { writer_.PutString(key, value); });
}

void WebPrefs::DeleteAll() {
    others_.clear();
    values_.clear();
    Write([&] { writer_.Clear(); });
}

engine::PrefsKind WebPrefs::KindOf(const std::string& key) {
    if (others_.contains(key)) return engine::PrefsKind::Other;
    auto found = values_.find(key);
    if (found == values_.end()) return engine::PrefsKind::Absent;
    return std::holds_alternative<int32_t>(found->second) ? engine::PrefsKind::Integer : engine::PrefsKind::String;
}

void WebPrefs::MoveValue(const std::string& from, const std::string& to) {
    engine::PrefsKind kind = KindOf(from);
    // Moving a key onto itself would put the value and then delete it.
    if (kind == engine::PrefsKind::Absent || from == to) return;
    Write([&] {
        if (kind == engine::PrefsKind::Other) {
            // The value was never loaded into memory, so only the writer can move it; here just
            // the keys change places.
            writer_.MoveOther(from, to);
            others_.erase(from);
            others_.insert(to);
            values_.erase(to);
            return;
        }
        others_.erase(to);
        engine::PrefsValue value = std::move(values_[from]);
        values_.erase(from);
        if (const int32_t* number = std::get_if<int32_t>(&value))
            writer_.PutInt(to, *number);
        else
            writer_.PutString(to, std::get<std::string>(value));
        // The put and the delete share one transaction. Memory takes the value last, because the
        // writer still reads it above.
        writer_.Delete(from);
        values_[to] = std::move(value);
    });
}

void WebPrefs::BeginBatch() {
    // Batches nest: two BeginBatch calls take the depth to 2, but only the first begins a
    // transaction, and only the EndBatch that brings it back to 0 commits.
    if (batchDepth_++ == 0) writer_.Begin();
}

void WebPrefs::EndBatch() {
    // An EndBatch without a BeginBatch does nothing, so the depth cannot fall below 0.
    if (batchDepth_ == 0) return;
    if (--batchDepth_ == 0) writer_.Commit();
}

}  // namespace platform::web
