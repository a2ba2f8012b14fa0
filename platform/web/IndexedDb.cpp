#include "platform/web/IndexedDb.h"

#include <cstdlib>

#include "platform/web/JsBridge.h"

namespace platform::web {

namespace {

class IndexedDb final : public PrefsWriter {
public:
    void PutInt(const std::string& key, int32_t value) override { bt_js_store_put_int(key.c_str(), value); }
    void PutString(const std::string& key, const std::string& value) override {
        bt_js_store_put_string(key.c_str(), value.c_str());
    }
    void Clear() override { bt_js_store_clear(); }
};

}  // namespace

std::unique_ptr<PrefsWriter> IndexedDbWriter() { return std::make_unique<IndexedDb>(); }

std::string IndexedDbEntries() {
    char* json = bt_js_store_entries();
    std::string entries = json ? json : "{}";
    std::free(json);
    return entries;
}

}  // namespace platform::web
