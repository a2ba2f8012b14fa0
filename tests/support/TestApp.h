// One headless game for a test: an in-memory store and a runtime over a content folder.
#pragma once

#include <filesystem>

#include "platform/headless/HeadlessApp.h"
#include "platform/prefs/MemoryPrefs.h"
#include "tests/support/RecordingPrefs.h"

namespace testing_support {

inline std::filesystem::path ShippedContent() { return std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content"; }

struct TestApp {
    explicit TestApp(const std::filesystem::path& content = ShippedContent()) : app(content, recorded) {}
    platform::prefs::MemoryPrefs prefs;
    RecordingPrefs recorded{prefs};  // what the game writes, in order
    platform::headless::HeadlessApp app;
    engine::Runtime& runtime() { return app.runtime(); }
};

}  // namespace testing_support
