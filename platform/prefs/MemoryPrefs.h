// A preference store that lives only as long as the object: for tests and tools.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/Prefs.h"
#include "platform/prefs/PrefsEntries.h"

namespace platform::prefs {

// A key holds either an integer or a string; writing one kind replaces the other. Every write
// is applied at once; a batch in which a write failed is undone whole when it ends, as the file
// store drops it.
class MemoryPrefs final : public engine::IPrefs {
public:
    int32_t GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int32_t value) override;
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteAll() override;
    engine::PrefsKind KindOf(const std::string& key) override;
    void MoveValue(const std::string& from, const std::string& to) override;
    void BeginBatch() override;
    void EndBatch() override;
    std::string FirstWriteFailure() const override { return firstWriteFailure_; }
    int WriteFailureCount() const override { return writeFailures_; }
    PrefsEntries Entries() override;

    // From now on every write fails for this reason and changes nothing, like a full disk.
    void FailWrites(std::string reason) { failWrites_ = std::move(reason); }
    // The nth write from now (1: the next one) fails for this reason, once, like a disk that
    // was full for a moment.
    void FailWrite(int nth, std::string reason);

private:
    template <class T>
    T Read(const std::string& key) const;
    // False, with the failure recorded, once writes fail.
    bool Writable(const std::string& key);

    std::unordered_map<std::string, PrefsValue> values_;
    std::string failWrites_;
    std::string firstWriteFailure_;
    int writeFailures_ = 0;
    int writesUntilFailure_ = 0;  // 0: no single failure waiting
    std::string singleFailure_;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    std::unordered_map<std::string, PrefsValue> beforeBatch_;
};

}  // namespace platform::prefs
