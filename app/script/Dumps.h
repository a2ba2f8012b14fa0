// JSON views of a running game for scripts and whole-game tests.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "platform/prefs/PrefsEntries.h"

namespace script {

// {"key": integer or string, ...} in key order. A key or text that is not valid UTF-8 is dumped
// with its invalid bytes replaced by U+FFFD, and the (replaced) key is added to `invalid`.
nlohmann::json StoreJson(const platform::prefs::PrefsEntries& entries, std::vector<std::string>* invalid = nullptr);

// {"scene", "frame", "objects": [...]}: every renderer that would draw, in draw order, with its
// object's name and canvas rectangle [x, y, w, h] (y down); texts with "text"; objects with a
// button with "button": {"interactable"}; input fields with "inputField": {"text", "focused"}.
nlohmann::json UiJson(engine::Runtime& runtime);

}  // namespace script
