// An audio output on an object: one clip that can play (and loop), plus any number of
// overlapping one-shots. Volume is kept within 0..1; mute silences what is already sounding too.
#pragma once

#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    bool isPlaying();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplyToVoices();
    float volume_ = 1;
    bool mute_ = false;
    VoiceId voice_ = 0;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
