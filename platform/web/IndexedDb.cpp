/*
 * Passes preference writes one by one to the page's store, and fetches the entries the page has
 * read as JSON text. Calls go straight through with no buffering here; the one thing remembered is
 * the first failure reported.
 */
#include "platform/web/IndexedDb.h"

#include <cstdlib>

#include "platform/web/JsBridge.h"

namespace platform::web {

namespace {

class IndexedDb final : public PrefsWriter {
public:
    void Begin() override { bt_js_store_begin(); }
    void PutInt(const std::string& key, int32_t value) override { bt_js_store_put_int(key.c_str(), value); }
    void PutString(const std::string& key, const std::string& value) override {
        bt_js_store_put_string(key.c_str(), value.c_str());
    }
    void MoveOther(const std::string& from, const std::string& to) override {
        bt_js_store_move_other(from.c_str(), to.c_str());
    }
    void Delete(const std::string& key) override { bt_js_store_delete(key.c_str()); }
    void Clear() override { bt_js_store_clear(); }
    void Commit() override { bt_js_store_commit(); }
    std::string FirstFailure() override {
        // Once a failure is known it is returned from here without asking the page again, so a
        // later one cannot replace it.
        if (!failure_.empty()) return failure_;
        if (char* text = bt_js_store_failure()) {
            failure_ = text;
            std::free(text);
        }
        return failure_;
    }

private:
    std::string failure_;
};

}  // namespace

std::unique_ptr<PrefsWriter> IndexedDbWriter() { return std::make_unique<IndexedDb>(); }

std::string IndexedDbEntries() {
    char* json = bt_js_store_entries();
    // Null becomes an empty JSON object, so the caller can parse the result either way; freeing
    // null does nothing.
    std::string entries = json ? json : "{}";
    std::free(json);
    return entries;
}

}  // namespace platform::web
