// The screen fader: a full-screen black mask that clears when the component first starts (fade
// in) and, on request, darkens again and then fires Event, whose run-time callback loads
// SceneName (fade out and change scene). Disabled between fades.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Image;
}

namespace game {

class FadeManager : public engine::Component {
public:
    engine::Event Event;
    engine::Action Action;
    engine::Image* Mask = nullptr;
    std::string SceneName;
    float Speed = 2;

    void FadeOut();
    void FadeOut(const std::string& _sceneName);
    void ChangerScene();

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyMaskColor();

    bool IsFadeIn = true;
    float Timer = 0;
};

}  // namespace game
