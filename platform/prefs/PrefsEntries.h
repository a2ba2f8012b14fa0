// Everything a store holds, by key: for scripted runs and inspection tools.
#pragma once

#include "engine/Prefs.h"

namespace platform::prefs {

using PrefsValue = engine::PrefsValue;
using PrefsEntries = engine::PrefsEntries;

}  // namespace platform::prefs
