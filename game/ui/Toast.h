// A short message that shows over the play area and goes by itself after a few seconds of play;
// taps pass through it. A new message replaces the one showing and starts the time again.
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Text;
}

namespace game {

class Toast : public engine::Component {
public:
    engine::Text* Message_Txt = nullptr;
    float ShowSeconds = 3;

    void Show(const std::string& message);

protected:
    void Update() override;

private:
    float left_ = 0;
};

}  // namespace game
