// A sprite-frame state machine as content defines it ("Animation/<name>.json"): clips of frames,
// states that play a clip, and transitions taken when a trigger is set or when a clip ends.
//
//   {"clips": {"Idle": {"fps": 6, "loop": true, "frames": ["Image/Pet/Idle_00", ...]}, ...},
//    "entry": "Idle",
//    "states": {"Idle": "Idle", ...},                      state name -> clip name
//    "transitions": [{"from": "any", "to": "Run", "trigger": "Run"},
//                    {"from": "ch1", "to": "Idle", "atEnd": true}, ...]}
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float fps = 0;
    bool loop = false;
    std::vector<SpritePtr> frames;  // a frame that could not be loaded is null

    float Length() const { return fps > 0 ? static_cast<float>(frames.size()) / fps : 0; }
};

struct AnimatorTransition {
    static constexpr const char* kAnyState = "any";
    std::string from;     // a state, or kAnyState
    std::string to;
    std::string trigger;  // empty: taken when the clip of `from` ends
};

struct AnimatorController {
    std::map<std::string, AnimationClip> clips;
    std::map<std::string, std::string> states;  // state -> clip
    std::string entry;
    std::vector<AnimatorTransition> transitions;

    const AnimationClip* ClipOf(const std::string& state) const;
};
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// Reads a controller and loads its frames. Problems are logged with the file's name: a file that
// is missing or unreadable gives nullptr; a state, transition or frame that names nothing is
// logged and left out, so the rest still plays.
AnimatorControllerPtr LoadAnimatorController(Resources& resources, const std::string& path, Log& log);

}  // namespace engine
