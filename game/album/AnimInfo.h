// The animation's detail view: a display copy of the pet plays the chosen animation, with its
// title and description.
#pragma once

#include "engine/Component.h"

namespace engine {
class Animator;
class Text;
}

namespace game {

class AudioControl;
class PictureClass;

class AnimInfo : public engine::Component {
public:
    engine::Animator* Anim = nullptr;
    engine::Text* Title_txt = nullptr;
    engine::Text* Info_txt = nullptr;
    AudioControl* SE_Control = nullptr;

    void ShowAnimInfo(PictureClass* _data);
    void Close();
};

}  // namespace game
