// A timeline as content defines it: a JSON object {"clips": [...], "audio": [...]}. Each clip is
// an object with its "start" and "duration" in seconds and the fields of its behaviour, kept for
// the game to read. The optional audio track's clips each play the sound "clip" (a resource path)
// from "start" for "duration" seconds at "volume" (0..1, default 1), rising over "fadeIn" and
// falling to silence over the last "fadeOut" seconds (default 0 each; together at most the
// duration).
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

struct TimelineAudioClipDefinition {
    double start = 0;
    double duration = 0;
    std::string clip;
    float volume = 1;
    double fadeIn = 0;
    double fadeOut = 0;
};

struct TimelineAsset {
    std::vector<TimelineClipDefinition> clips;
    std::vector<TimelineAudioClipDefinition> audio;
};

// Reads a timeline. Start, duration and fades must be numbers, not negative; on failure returns
// false with error naming the clip (from 0, "audio clip" for the audio track's) and member.
bool ReadTimeline(std::string_view text, TimelineAsset& out, std::string& error);

}  // namespace engine
