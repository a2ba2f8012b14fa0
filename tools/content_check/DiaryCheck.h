// The diary file: one entry per unlock position.
#pragma once

#include <string>

#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"

namespace content_check {

// Positions 0..4 open after the prologue, position k + 4 after episode k.
inline constexpr std::size_t kDiaryEntries = 28;

void CheckDiary(const ResourceRoot& root, const std::string& file, Problems& problems);

}  // namespace content_check
