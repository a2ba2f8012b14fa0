// The engine's log items (see engine/LogItem.h).
#pragma once

#include "engine/LogItem.h"

namespace engine::log_items {

// FormatLogItem fills the {} marks from left to right, so callers must pass arguments in the order
// of the text.
inline constexpr LogItem kSceneNotRegistered{"SceneNotRegistered",
                                             "Scene '{}' couldn't be loaded because it has not been registered"};
inline constexpr LogItem kSequenceStopped{"SequenceStopped", "A timed sequence on '{}' stopped: {}"};
inline constexpr LogItem kPictureUnreadable{"PictureUnreadable", "Cannot read the picture \"{}\": {}"};
// Takes four arguments: the picture, its two dimensions, then the largest side allowed.
inline constexpr LogItem kPictureTooLarge{
    "PictureTooLarge", "The picture \"{}\" is {}x{}; pictures may be at most {} pixels a side, so it is not loaded"};

}  // namespace engine::log_items
