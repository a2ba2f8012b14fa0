// Shows the speaker's name plate only while a name is shown: narration lines leave it hidden.
#pragma once

#include "engine/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class NamePlate : public engine::Component {
public:
    engine::Image* Plate = nullptr;
    engine::Text* Name_Txt = nullptr;

protected:
    void Update() override;
};

}  // namespace game
