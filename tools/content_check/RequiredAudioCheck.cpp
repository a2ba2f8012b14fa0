/*
 * Looks up each effect and music track from the game's own name lists in its audio folder and
 * reports those not found.
 */
#include "tools/content_check/RequiredAudioCheck.h"

#include <array>
#include <string>
#include <string_view>

#include "game/audio/SoundNames.h"

namespace content_check {
namespace {

// N is deduced, so the two lists may differ in length.
template <std::size_t N>
void RequireAll(const ResourceRoot& root, const std::string& folder, const std::array<const char*, N>& names,
                Problems& problems) {
    for (std::string_view name : names) {
        if (!root.Exists(folder + "/" + std::string(name), ResourceKind::Audio)) {
            // The folder takes the problem's file place, since there is no file to name.
            problems.push_back({folder, std::string(name), "missing (.ogg or .wav); the game plays it"});
        }
    }
}

}  // namespace

void CheckRequiredAudio(const ResourceRoot& root, Problems& problems) {
    RequireAll(root, "Audio/SE", game::sounds::kAllEffects, problems);
    RequireAll(root, "Audio/BGM", game::sounds::kAllTracks, problems);
}

}  // namespace content_check
