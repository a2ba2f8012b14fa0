// An input field's frame: one picture while it waits, another while it has the focus, so a
// player sees where the typing goes.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {
class Image;
class InputField;
}

namespace game::ui {

class FocusLook : public engine::Component {
public:
    engine::InputField* Field = nullptr;
    engine::Image* Frame = nullptr;
    engine::SpritePtr Waiting;
    engine::SpritePtr Focused;

protected:
    void Update() override;
};

}  // namespace game::ui
