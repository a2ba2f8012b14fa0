// What a timeline clip does: told when the timeline's graph starts (with the resolver of the
// scene references its fields name), when its clip begins to play, on every frame while it plays
// (with the time into the clip) and when it stops playing.
#pragma once

#include <map>
#include <string>

#include "engine/Component.h"

namespace engine {

// Scene objects a timeline may refer to, by the names its clips use.
class ExposedReferences {
public:
    void Set(const std::string& name, Component* component) { table_[name] = component; }
    // The component registered under the name, when it is of type T.
    template <class T>
    T* Resolve(const std::string& name) const {
        auto found = table_.find(name);
        return found == table_.end() ? nullptr : dynamic_cast<T*>(found->second);
    }

private:
    std::map<std::string, Component*> table_;
};

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart(const ExposedReferences&) {}
    virtual void OnBehaviourPlay() {}
    // Seconds since the clip's start, at most its duration: the last call, on the frame that
    // ends the clip, comes with the duration itself.
    virtual void ProcessFrame(double /*clipTime*/) {}
    virtual void OnBehaviourPause() {}
};

}  // namespace engine
