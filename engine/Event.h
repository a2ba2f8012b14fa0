// A parameterless event. Listeners set by a scene are kept apart from listeners added at run time,
// so RemoveAllListeners drops only the run-time ones.
#pragma once

#include <functional>
#include <vector>

namespace engine {

using Action = std::function<void()>;

class Event {
public:
    void AddSceneListener(Action listener) { scene_.push_back(std::move(listener)); }
    void AddListener(Action listener) { runtime_.push_back(std::move(listener)); }
    void RemoveAllListeners() { runtime_.clear(); }
    size_t ListenerCount() const { return scene_.size() + runtime_.size(); }

    // Scene listeners first, then run-time ones, each in the order attached. Iterates a copy, so a
    // listener may add or remove listeners.
    void Invoke() const {
        auto scene = scene_;
        auto runtime = runtime_;
        for (auto& listener : scene) listener();
        for (auto& listener : runtime) listener();
    }

private:
    std::vector<Action> scene_;
    std::vector<Action> runtime_;
};

}  // namespace engine
