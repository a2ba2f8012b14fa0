// A preference store that passes every call on to another one and notes each write and batch
// boundary in order, so tests can see which writes belong together.
#pragma once

#include <string>
#include <vector>

#include "engine/Prefs.h"

namespace testing_support {

class RecordingPrefs final : public engine::IPrefs {
public:
    explicit RecordingPrefs(engine::IPrefs& store) : store_(store) {}

    // "begin", "end", "Key=5", "Key=\"text\"", "erase all", "move From to To".
    std::vector<std::string> writes;

    int32_t GetInt(const std::string& key) override { return store_.GetInt(key); }
    void SetInt(const std::string& key, int32_t value) override {
        writes.push_back(key + "=" + std::to_string(value));
        store_.SetInt(key, value);
    }
    std::string GetString(const std::string& key) override { return store_.GetString(key); }
    void SetString(const std::string& key, const std::string& value) override {
        writes.push_back(key + "=\"" + value + "\"");
        store_.SetString(key, value);
    }
    void DeleteAll() override {
        writes.push_back("erase all");
        store_.DeleteAll();
    }
    engine::PrefsKind KindOf(const std::string& key) override { return store_.KindOf(key); }
    engine::PrefsEntries Entries() override { return store_.Entries(); }
    void MoveValue(const std::string& from, const std::string& to) override {
        writes.push_back("move " + from + " to " + to);
        store_.MoveValue(from, to);
    }
    void BeginBatch() override {
        writes.push_back("begin");
        store_.BeginBatch();
    }
    void EndBatch() override {
        writes.push_back("end");
        store_.EndBatch();
    }
    std::string FirstWriteFailure() const override { return store_.FirstWriteFailure(); }
    int WriteFailureCount() const override { return store_.WriteFailureCount(); }

    // The writes as they commit: one group per write outside a batch, one per outermost batch.
    std::vector<std::vector<std::string>> CommittedTogether() const {
        std::vector<std::vector<std::string>> groups;
        int depth = 0;
        for (const std::string& write : writes) {
            if (write == "begin") {
                if (depth++ == 0) groups.emplace_back();
            } else if (write == "end") {
                --depth;
            } else {
                if (depth == 0) groups.emplace_back();
                groups.back().push_back(write);
            }
        }
        return groups;
    }

private:
    engine::IPrefs& store_;
};

}  // namespace testing_support
