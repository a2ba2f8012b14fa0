// Plays a controller's states on the object's sprite (a SpriteRenderer or a UI Image on the same
// object). Each frame, after the clock advances: a set trigger with a transition from the current
// state (or from any state) is consumed and its state entered, starting its clip over (also when it
// is the state already playing); otherwise, when a clip that does not loop has shown its last
// frame for its full time, the end-of-clip callback runs and an "at end" transition is taken.
// Triggers stay set until a transition consumes them or they are reset.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/Component.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

class Animator : public Component {
public:
    AnimatorControllerPtr controller;
    // Told the state whose clip ended, before any "at end" transition.
    std::function<void(const std::string& state)> onClipEnd;

    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }
    const std::string& currentState() const { return state_; }
    int currentFrame() const { return frame_; }
    // Enters a state at once, from its clip's first frame.
    void Play(const std::string& state);
    // Asks for the first frame of a state's clip to be decoded ahead: a state that may come next
    // shows it in the frame its trigger is set (a state's later frames are asked for on entering it).
    void DecodeFirstFrameAhead(const std::string& state);

protected:
    void Awake() override;
    void Update() override;

private:
    bool TakeTriggeredTransition();
    void FinishClip();
    void ShowFrame();
    // The clip's later frames, decoded on the worker while its first shows.
    void DecodeLaterFramesAhead();
    // Asks for frames [first, end) of the clip ahead, a UI image's at the size it draws them.
    void DecodeFramesAhead(const AnimationClip& clip, size_t first, size_t end);

    std::set<std::string> triggers_;
    std::string state_;
    float stateTime_ = 0;
    int frame_ = 0;
    bool ended_ = false;
};

}  // namespace engine
