/*
 * Advances a clock by the frame's delta and moves each clip from waiting to playing to done. Play
 * resets the clock and the two flag lists, which run parallel to clips, so clips must not be added
 * or removed while the timeline plays. Play and Update both end in Evaluate, which calls the
 * behaviours and stops the timeline once the clock reaches the latest clip end.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

double PlayableDirector::duration() const {
    double end = 0;
    for (const auto& clip : clips) end = std::max(end, clip.start + clip.duration);
    return end;
}

void PlayableDirector::Start() {
    if (playOnAwake) Play();
}

void PlayableDirector::Play() {
    time_ = 0;
    playing_ = true;
    clipPlaying_.assign(clips.size(), false);
    clipDone_.assign(clips.size(), false);
    for (auto& clip : clips)
        if (clip.behaviour) clip.behaviour->OnGraphStart(references);
    // Evaluating at once starts the clips at 0 now, not on the next Update.
    Evaluate();
}

void PlayableDirector::Stop() {
    // A stop from outside pauses the playing clips but does not fire stopped.
    if (!playing_) return;
    playing_ = false;
    for (size_t i = 0; i < clips.size(); ++i)
        if (clipPlaying_[i] && clips[i].behaviour) clips[i].behaviour->OnBehaviourPause();
    clipPlaying_.assign(clips.size(), false);
}

void PlayableDirector::Update() {
    if (!playing_) return;
    time_ += runtime().time().deltaTime();
    Evaluate();
}

void PlayableDirector::Evaluate() {
    // playing_ is tested again for each clip because a behaviour's callback may stop the director.
    for (size_t i = 0; i < clips.size() && playing_; ++i) {
        auto& clip = clips[i];
        if (!clipDone_[i] && !clipPlaying_[i] && time_ >= clip.start) {
            clipPlaying_[i] = true;
            if (clip.behaviour) clip.behaviour->OnBehaviourPlay();
        }
        // A clip from 1 lasting 2 seconds, first reached at time 5, gets OnBehaviourPlay,
        // ProcessFrame(2) and OnBehaviourPause in this one pass.
        if (clipPlaying_[i] && clip.behaviour)
            clip.behaviour->ProcessFrame(std::min(time_ - clip.start, clip.duration));
        if (clipPlaying_[i] && time_ >= clip.start + clip.duration) {
            clipPlaying_[i] = false;
            clipDone_[i] = true;
            if (clip.behaviour) clip.behaviour->OnBehaviourPause();
        }
    }
    // Stop comes before the event, so a listener sees isPlaying false and can call Play again.
    // Without clips the duration is 0, and Play itself ends here.
    if (playing_ && time_ >= duration()) {
        Stop();
        stopped.Invoke();
    }
}

}  // namespace engine
