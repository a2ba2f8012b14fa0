// A book tab of the album: drawn chosen while its book's panel is shown.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}

namespace game {

class BookTab : public engine::Component {
public:
    engine::GameObject* Book = nullptr;
    engine::Image* Img = nullptr;
    engine::SpritePtr Chosen;
    engine::SpritePtr NotChosen;
    engine::Text* Label = nullptr;  // light on the chosen tab, dark on the other

protected:
    void Update() override;
};

}  // namespace game
