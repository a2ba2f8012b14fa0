// A timeline's audio clip: plays one sound through an audio source from its clip's start, with
// the volume rising over fadeIn seconds and falling to silence over the last fadeOut seconds, and
// stops it when the clip ends or the timeline stops.
#pragma once

#include "engine/Assets.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace engine {

class AudioSource;

// The share of the full volume at clipTime seconds into a clip of that duration: a linear rise
// over fadeIn, a linear fall over the last fadeOut, 1 between them.
float FadeGain(double clipTime, double duration, double fadeIn, double fadeOut);

class AudioPlayable : public PlayableBehaviour {
public:
    AudioPlayable(AudioSource& output, AudioClipPtr clip, float volume, double duration, double fadeIn,
                  double fadeOut);

    void OnBehaviourPlay() override;
    void ProcessFrame(double clipTime) override;
    void OnBehaviourPause() override;

private:
    AudioSource& output_;
    AudioClipPtr clip_;
    float volume_;
    double duration_, fadeIn_, fadeOut_;
};

}  // namespace engine
