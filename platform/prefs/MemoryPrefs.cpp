/*
 * Keeps values in a map and passes every change through Writable, which decides whether it fails
 * and counts the failures. The outermost BeginBatch copies the whole map, and the matching
 * EndBatch puts the copy back if a write failed in between. Each BeginBatch therefore needs its
 * own EndBatch.
 */
#include "platform/prefs/MemoryPrefs.h"

namespace platform::prefs {

template <class T>
T MemoryPrefs::Read(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return T{};
    // A key of the other kind reads like a missing one: 0 or an empty string.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : T{};
}

bool MemoryPrefs::Writable(const std::string& key) {
    std::string reason = failWrites_;
    // Counts down on every attempted write: with nth 2 the first passes (2 to 1) and the second
    // fails (1 to 0). At 0 the countdown is off.
    if (writesUntilFailure_ > 0 && --writesUntilFailure_ == 0) reason = singleFailure_;
    // After one failure the rest of the batch fails too, as it will all be undone.
    if (reason.empty() && batchFailed_) reason = "an earlier write of the same batch failed";
    if (reason.empty()) return true;
    ++writeFailures_;
    if (firstWriteFailure_.empty()) firstWriteFailure_ = "cannot write \"" + key + "\": " + reason;
    if (batchDepth_ > 0) batchFailed_ = true;
    return false;
}

void MemoryPrefs::FailWrite(int nth, std::string reason) {
    writesUntilFailure_ = nth;
    singleFailure_ = std::move(reason);
}

void MemoryPrefs::BeginBatch() {
    if (batchDepth_++ == 0) beforeBatch_ = values_;
}

void MemoryPrefs::EndBatch() {
    if (--batchDepth_ > 0) return;
    if (batchFailed_) values_ = std::move(beforeBatch_);
    batchFailed_ = false;
    beforeBatch_.clear();
}

int32_t MemoryPrefs::GetInt(const std::string& key) { return Read<int32_t>(key); }

void MemoryPrefs::SetInt(const std::string& key, int32_t value) {
    if (Writable(key)) values_[key] = value;
}

std::string MemoryPrefs::GetString(const std::string& key) { return Read<std::string>(key); }

void MemoryPrefs::SetString(const std::string& key, const std::string& value) {
    if (Writable(key)) values_[key] = value;
}

void MemoryPrefs::DeleteAll() {
    if (Writable("*")) values_.clear();
}

engine::PrefsKind MemoryPrefs::KindOf(const std::string& key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return engine::PrefsKind::Absent;
    return std::holds_alternative<int32_t>(found->second) ? engine::PrefsKind::Integer
                                                          : engine::PrefsKind::String;
}

void MemoryPrefs::MoveValue(const std::string& from, const std::string& to) {
    const auto found = values_.find(from);
    // Writable comes last because asking it counts as a write: a missing key or a move onto itself
    // must not use up the countdown.
    if (found == values_.end() || from == to || !Writable(to)) return;
    PrefsValue value = std::move(found->second);
    values_.erase(found);
    values_[to] = std::move(value);
}

PrefsEntries MemoryPrefs::Entries() { return {values_.begin(), values_.end()}; }

}  // namespace platform::prefs
