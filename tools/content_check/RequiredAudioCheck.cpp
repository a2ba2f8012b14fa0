#include "tools/content_check/RequiredAudioCheck.h"

#include <array>
#include <string>
#include <string_view>

namespace content_check {
namespace {

constexpr std::array<std::string_view, 8> kGameSounds{
    "se_button", "se_close", "se_next", "se_ok", "se_enter", "se_start", "TalkPhoto", "water-drop1"};

// The naming screen's track, the main scene's two, and the reset track.
constexpr std::array<std::string_view, 4> kGameTracks{"bgm_02", "bgm_04", "bgm_05", "BGM00"};

template <std::size_t N>
void RequireAll(const ResourceRoot& root, const std::string& folder,
                const std::array<std::string_view, N>& names, Problems& problems) {
    for (std::string_view name : names) {
        if (!root.Exists(folder + "/" + std::string(name), ResourceKind::Audio)) {
            problems.push_back({folder, std::string(name), "missing (.ogg or .wav); the game plays it"});
        }
    }
}

}  // namespace

void CheckRequiredAudio(const ResourceRoot& root, Problems& problems) {
    RequireAll(root, "Audio/SE", kGameSounds, problems);
    RequireAll(root, "Audio/BGM", kGameTracks, problems);
}

}  // namespace content_check
