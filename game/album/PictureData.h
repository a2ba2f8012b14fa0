// One album entry in memory: its unlock, its picture and, for animations, its title and text.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Assets.h"

namespace game {

struct PictureData {
    int32_t Status = 0;  // 1 = unlocked
    engine::SpritePtr Img;
    std::string Title;
    std::string info;
};

}  // namespace game
