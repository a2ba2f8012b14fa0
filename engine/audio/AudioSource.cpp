/*
 * Plays one main clip and overlapping one-shots through the runtime's audio, keeping only voice
 * ids, where 0 means no voice. Volume and mute are stored here, given to each voice as it starts
 * and sent again to the live ones when they change.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyToVoices();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyToVoices();
}

void AudioSource::ApplyToVoices() {
    auto& audio = runtime().audio();
    if (voice_) audio.SetVoice(voice_, volume_, mute_);
    // Each shot keeps its own scale, so a volume of 0.5 and a scale of 0.5 give 0.25.
    for (auto& shot : oneShots_) audio.SetVoice(shot.voice, volume_ * shot.scale, mute_);
}

void AudioSource::Play() {
    // Stopping comes before the clip check, so Play without a clip still silences the old voice.
    Stop();
    if (!clip) return;
    voice_ = runtime().audio().Play(clip->id, {clip->name, gameObject().name, volume_, loop, mute_});
}

void AudioSource::Stop() {
    if (voice_) runtime().audio().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() { return voice_ && runtime().audio().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    VoiceId voice = runtime().audio().Play(oneShot->id, {oneShot->name, gameObject().name, volume_ * volumeScale, false, mute_});
    if (voice) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Update() {
    auto& audio = runtime().audio();
    // Dropping finished shots keeps the list from growing and later volume changes from reaching
    // ended voices.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !audio.IsPlaying(shot.voice); });
}

void AudioSource::OnDisable() {
    Stop();
    for (auto& shot : oneShots_) runtime().audio().Stop(shot.voice);
    oneShots_.clear();
}

}  // namespace engine
