// JSON views of a running game for scripts and whole-game tests.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "platform/prefs/PrefsEntries.h"

namespace script {

// {"key": integer or string, ...} in key order.
nlohmann::json StoreJson(const platform::PrefsEntries& entries);

// {"scene", "frame", "objects": [...]}: every renderer that would draw, in draw order, with its
// object's name and canvas rectangle [x, y, w, h] (y down); texts with "text"; objects with a
// button with "button": {"interactable"}; input fields with "inputField": {"text", "focused"}.
nlohmann::json UiJson(engine::Runtime& runtime);

}  // namespace script
