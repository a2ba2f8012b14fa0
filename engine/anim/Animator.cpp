/*
 * Plays sprite clips as a state machine. Play enters a state and shows its first frame; Update
 * then either takes a triggered transition or advances the clip time and derives the frame from
 * it. When a clip that does not loop runs out, FinishClip calls onClipEnd and then follows a
 * transition that has no trigger.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {

void Animator::Awake() {
    // A state already chosen through Play is kept.
    if (controller && state_.empty()) Play(controller->entry);
}

void Animator::DecodeFirstFrameAhead(const std::string& state) {
    if (const AnimationClip* clip = controller ? controller->ClipOf(state) : nullptr) DecodeFramesAhead(*clip, 0, 1);
}

void Animator::Play(const std::string& state) {
    state_ = state;
    stateTime_ = 0;
    frame_ = 0;
    ended_ = false;
    ShowFrame();
    DecodeLaterFramesAhead();
}

void Animator::DecodeLaterFramesAhead() {
    if (const AnimationClip* clip = controller ? controller->ClipOf(state_) : nullptr)
        DecodeFramesAhead(*clip, 1, clip->frames.size());
}

void Animator::DecodeFramesAhead(const AnimationClip& clip, size_t first, size_t end) {
    const auto* image = gameObject().GetComponent<Image>();
    const View view = View::Of(runtime());
    for (size_t i = first; i < std::min(end, clip.frames.size()); ++i) {
        const SpritePtr& frame = clip.frames[i];
        if (!frame) continue;
        Rect drawn = image ? image->DrawnRect(view, frame.get()) : Rect{};
        runtime().resources().DecodeAhead(frame, {drawn.w, drawn.h});
    }
}

void Animator::Update() {
    if (!controller) return;
    if (state_.empty()) Play(controller->entry);
    // A state entered here stays on its first frame for this update; its time starts to count with
    // the next one.
    if (TakeTriggeredTransition()) return;
    const AnimationClip* clip = controller->ClipOf(state_);
    if (!clip || clip->frames.empty()) return;
    stateTime_ += runtime().time().deltaTime();
    const int total = static_cast<int>(clip->frames.size());
    // A little slack, so frame times that add up to a frame boundary reach it.
    const int shown = static_cast<int>(std::floor(stateTime_ * clip->fps + 1e-3f));
    if (clip->loop) {
        // At 10 fps, 0.75 s gives 7, so a loop of 4 frames shows frame 3.
        frame_ = shown % total;
    } else {
        // Holds the last frame. The clip ends only when shown reaches total, so that frame gets
        // its full time, and ended_ lets the end fire once.
        frame_ = std::min(shown, total - 1);
        if (shown >= total && !ended_) return FinishClip();
    }
    ShowFrame();
}

bool Animator::TakeTriggeredTransition() {
    for (const AnimatorTransition& transition : controller->transitions) {
        if (transition.trigger.empty() || !triggers_.contains(transition.trigger)) continue;
        if (transition.from != AnimatorTransition::kAnyState && transition.from != state_) continue;
        // A trigger is used up only by a transition that fits the current state; otherwise it
        // stays set for a later one. The first match in list order wins.
        triggers_.erase(transition.trigger);
        Play(transition.to);
        return true;
    }
    return false;
}

void Animator::FinishClip() {
    ended_ = true;
    // Copied because the callback may call Play, which overwrites state_.
    const std::string ended = state_;
    if (onClipEnd) onClipEnd(ended);
    if (state_ != ended) return;  // the callback moved on already
    for (const AnimatorTransition& transition : controller->transitions)
        if (transition.trigger.empty() && transition.from == ended) return Play(transition.to);
}

void Animator::ShowFrame() {
    const AnimationClip* clip = controller ? controller->ClipOf(state_) : nullptr;
    if (!clip || clip->frames.empty()) return;
    const SpritePtr& sprite = clip->frames[static_cast<size_t>(frame_)];
    // A SpriteRenderer takes precedence; the Image is used only when there is none.
    if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
    else if (auto* image = gameObject().GetComponent<Image>()) image->sprite = sprite;
}

}  // namespace engine
