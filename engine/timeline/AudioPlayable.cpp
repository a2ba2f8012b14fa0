/*
 * Drives one audio source through a clip: play sets it up and starts it, each frame sets the
 * volume from the fades, and pause stops it.
 */
#include "engine/timeline/AudioPlayable.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

float FadeGain(double clipTime, double duration, double fadeIn, double fadeOut) {
    double gain = 1;
    // The lower ramp wins: 9 seconds into a 10 second clip with a 2 second fade-out, the gain is
    // 0.5. A fade of 0 is skipped, which also avoids dividing by zero.
    if (fadeIn > 0) gain = std::min(gain, clipTime / fadeIn);
    if (fadeOut > 0) gain = std::min(gain, (duration - clipTime) / fadeOut);
    return static_cast<float>(std::clamp(gain, 0.0, 1.0));
}

// The source is held by reference and must outlive this object.
AudioPlayable::AudioPlayable(AudioSource& output, AudioClipPtr clip, float volume, double duration, double fadeIn,
                             double fadeOut)
    : output_(output), clip_(std::move(clip)), volume_(volume), duration_(duration), fadeIn_(fadeIn), fadeOut_(fadeOut) {}

void AudioPlayable::OnBehaviourPlay() {
    output_.clip = clip_;
    output_.loop = false;
    // Set before Play, so that a clip with a fade-in starts silent.
    output_.SetVolume(volume_ * FadeGain(0, duration_, fadeIn_, fadeOut_));
    output_.Play();
}

void AudioPlayable::ProcessFrame(double clipTime) {
    output_.SetVolume(volume_ * FadeGain(clipTime, duration_, fadeIn_, fadeOut_));
}

void AudioPlayable::OnBehaviourPause() { output_.Stop(); }

}  // namespace engine
