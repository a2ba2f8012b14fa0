// The pet's eight animations: at once its animation triggers, the preference keys of its photo
// marks and the names of the album's animation thumbnails.
#pragma once

#include <array>
#include <string>

namespace game {

inline const std::array<std::string, 8> kAnimationNames{"Idle", "Run", "stand", "ch1", "ch2", "ch3", "ch4", "sick"};

}  // namespace game
