// A hint bubble a player sees until it has done its job once in a round: it shows while `ShowWhen`
// holds and, once `DoneWhen` holds, hides for good and stores 1 under its key (a new round clears
// the key). Both conditions are asked once per frame, so they may count frames, taps or time.
#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class FirstTimeHint : public engine::Component {
public:
    const char* Key = nullptr;
    engine::GameObject* Bubble = nullptr;
    std::function<bool()> ShowWhen;
    std::function<bool()> DoneWhen;

    bool IsDone() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Finish(bool store);
};

}  // namespace game
