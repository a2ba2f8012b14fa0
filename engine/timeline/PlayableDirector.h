// Plays a timeline of clips on game time. Play starts the graph (every behaviour gets
// OnGraphStart with the references), then each clip's behaviour is told when the timeline's time
// enters its clip (OnBehaviourPlay), on each frame inside it (ProcessFrame) and when it leaves it
// or the timeline stops (OnBehaviourPause). A clip that a long frame passes over whole still plays, then pauses. At the
// end of the last clip the director stops and fires `stopped` once.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace engine {

struct TimelineClip {
    double start = 0;
    double duration = 0;
    std::unique_ptr<PlayableBehaviour> behaviour;
};

class PlayableDirector : public Component {
public:
    std::vector<TimelineClip> clips;
    ExposedReferences references;
    bool playOnAwake = true;
    Event stopped;

    double time() const { return time_; }
    double duration() const;
    bool isPlaying() const { return playing_; }

    void Play();
    void Stop();

protected:
    void Start() override;
    void Update() override;

private:
    void Evaluate();
    double time_ = 0;
    bool playing_ = false;
    std::vector<bool> clipPlaying_;
    std::vector<bool> clipDone_;
};

}  // namespace engine
