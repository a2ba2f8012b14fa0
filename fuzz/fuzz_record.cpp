// The stored "PlayerData" text, loaded by the record manager as at every start. A record that
// loads must save as text that loads back to the same record; one that does not is kept aside.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/progress/LocalDataManager.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/prefs/MemoryPrefs.h"

namespace {

game::LocalDataManager& StartManager(platform::headless::HeadlessApp& app) {
    auto& manager = app.runtime().CreateObject("LocalDataManager").AddComponent<game::LocalDataManager>();
    manager.XP_Arr = {600, 600, 500, 600, 100};
    manager.Level_Arr = {1, 2, 3, 4, 5, 6};
    app.Frame();
    return manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::prefs::MemoryPrefs prefs;
    prefs.SetString(game::LocalDataManager::kRecordKey, std::string(reinterpret_cast<const char*>(data), size));
    platform::headless::HeadlessApp app("/nonexistent-bunnytap-content", prefs);
    auto& manager = StartManager(app);
    const bool keptAside = prefs.KindOf(std::string(game::LocalDataManager::kUnreadableRecordKey) + "1") !=
                           engine::PrefsKind::Absent;
    if (keptAside) return 0;
    manager.SaveData();
    const std::string saved = prefs.GetString(game::LocalDataManager::kRecordKey);
    auto& again = StartManager(app);
    again.SaveData();
    if (prefs.GetString(game::LocalDataManager::kRecordKey) != saved) std::abort();
    return 0;
}
