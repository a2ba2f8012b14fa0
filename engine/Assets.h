// Loaded assets: text files, pictures and sound clips, each known by its resource name.
#pragma once

#include <memory>
#include <string>

#include "engine/Platform.h"

namespace engine {

struct TextAsset {
    std::string name;  // file name without extension
    std::string text;
};

struct Sprite {
    std::string name;
    TextureId texture = 0;
    int width = 0;
    int height = 0;
};
using SpritePtr = std::shared_ptr<const Sprite>;

struct AudioClip {
    std::string name;
    ClipId id = 0;
    float length = 0;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
