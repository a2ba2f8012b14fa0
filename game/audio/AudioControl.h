// The one sound-effect player: every clip of "Audio/SE" loaded when it starts, played by name as
// overlapping one-shots on the output of its object, with a mute switch kept in "SE_Stuats".
#pragma once

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "game/progress/StoreKeys.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioControl : public engine::Component {
public:
    static constexpr const char* kFolder = "Audio/SE";
    static constexpr const char* kStatusKey = store_keys::kSoundMuted;

    // 0 = effects audible, 1 = muted.
    int Status = 0;

    void PlayAudio(const std::string& _str);
    // Volume scales above 1 are passed through unchanged.
    void PlayAudio(const std::string& _str, float _value);
    // _bool true = audible.
    void MuteSetting(bool _bool);
    // Applies the stored mute state; any stored value other than 0 counts as muted.
    void GetSEstuats();

protected:
    void Awake() override;
    void Start() override;

private:
    // The last clip of the library with that exact name; logs "沒找到SE:" when there is none.
    engine::AudioClipPtr GetClip(const std::string& _str);

    std::vector<engine::AudioClipPtr> Audio_Library;
    engine::AudioSource* Audio_Source = nullptr;
};

}  // namespace game
