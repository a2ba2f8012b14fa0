// Opens an address from the settings in the system browser; an empty one is logged, not opened.
#pragma once

#include <string>

#include "engine/Runtime.h"

namespace game {

inline void OpenAddress(engine::Runtime& runtime, const std::string& address, const char* what) {
    if (address.empty()) {
        runtime.log().Error(std::string("settings.json: no address for ") + what);
        return;
    }
    runtime.browser().OpenURL(address);
}

}  // namespace game
