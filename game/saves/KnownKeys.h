// What the game keeps under each stored key, so that a save from elsewhere can be checked before
// it replaces the store. A key added to progress/StoreKeys.h gets its kind here too.
#pragma once

#include <optional>
#include <string>

#include "engine/Prefs.h"

namespace game {

// Integer or String for a key the game reads; Other for a key that may hold either (a value kept
// aside); nothing for a key this version of the game does not know.
std::optional<engine::PrefsKind> KnownKeyKind(const std::string& key);

}  // namespace game
