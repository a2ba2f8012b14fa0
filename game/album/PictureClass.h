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

    // A story tile.
    void SetData(engine::SpritePtr _Img, int _Index, bool _IsOpen);
    // An animation tile, sized to its picture.
    void SetData(engine::SpritePtr _Img, const std::string& _Title, const std::string& _Info, const std::string& _Anim,
                 int _Index, bool _IsOpen);

private:
    void Show(engine::SpritePtr sprite, int index, bool open);
};

}  // namespace game
