// A timeline as content defines it: a JSON object {"clips": [...]}, each clip an object with its
// "start" and "duration" in seconds and the fields of its behaviour, kept for the game to read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct TimelineClipDefinition {
    double start = 0;
    double duration = 0;
    nlohmann::json fields;  // the whole clip object
};

struct TimelineAsset {
    std::vector<TimelineClipDefinition> clips;
};

// Reads a timeline. Start and duration must be numbers, not negative; on failure returns false
// with error naming the clip (from 0) and member.
bool ReadTimeline(std::string_view text, TimelineAsset& out, std::string& error);

}  // namespace engine
