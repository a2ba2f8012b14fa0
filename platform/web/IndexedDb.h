// The page's IndexedDB database "bunnytap", object store "prefs": the page reads it whole
// before the game starts; every write is one put (or clear) in its own committed transaction.
#pragma once

#include <memory>
#include <string>

#include "platform/web/WebPrefs.h"

namespace platform::web {

std::unique_ptr<PrefsWriter> IndexedDbWriter();
// What the page read before the game started, as a JSON object of integers and strings.
std::string IndexedDbEntries();

}  // namespace platform::web
