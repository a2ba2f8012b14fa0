// Key names as scripts write them: "Return", "Backspace", "A", "0", ...
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Input.h"

namespace script {

std::optional<engine::Key> KeyFromName(std::string_view name);
// Every name KeyFromName knows, for messages.
std::string KnownKeyNames();

}  // namespace script
