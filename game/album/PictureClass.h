// One album thumbnail: its own image and button, and what its detail view shows.
#pragma once

#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {
class Button;
class Image;
}

namespace game {

class PictureClass : public engine::Component {
public:
    int Index = 0;
    engine::Image* Img = nullptr;
    engine::Button* Btn = nullptr;
    std::string Title;
    std::string info;
    std::string AnimName;
    float OpenFrameWidth = 0;  // the frame an open tile's picture gets; a locked tile has its own

    // A story tile.
    void SetData(engine::SpritePtr _img, int _index, bool _isOpen);
    // An animation tile, sized to its picture.
    void SetData(engine::SpritePtr _img, const std::string& _title, const std::string& _info, const std::string& _anim,
                 int _index, bool _isOpen);

private:
    void Show(engine::SpritePtr sprite, int index, bool open);
};

}  // namespace game
