// A runner script: parsed whole, steps or one error with its line, never both.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/script/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = script::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed.error && (!parsed.steps.empty() || parsed.error->line < 1)) std::abort();
    return 0;
}
