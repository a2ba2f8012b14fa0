/*
 * Dumps the clip's fields to JSON text and parses that into the struct.
 */
#include "game/flow/MovieClip.h"

namespace game {

bool ReadMovieClip(const engine::TimelineClipDefinition& clip, MovieClipFields& out, std::string& error) {
    return engine::ReadJson(clip.fields.dump(), out, error);
}

}  // namespace game
