// The ending's timeline: every clip readable, its pictures present, its caption done before the
// next clip cuts it off; every audio clip's sound present, over by the end of the last picture
// clip (the timeline runs until its last clip ends).
#pragma once

#include <optional>
#include <string>

#include "engine/timeline/TimelineAsset.h"
#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"

namespace content_check {

struct EndTimeline {
    std::string file;  // relative to the root, with its extension
    engine::TimelineAsset asset;
};

// The ending's timeline as the game reads it; nothing, with the problem, when the file is
// missing or unreadable.
std::optional<EndTimeline> ReadEndTimeline(const ResourceRoot& root, Problems& problems);

void CheckEndTimeline(const ResourceRoot& root, Problems& problems);

}  // namespace content_check
