// The pet's eight animations: triggers, photo-mark keys and album thumbnail names at once.
#pragma once

#include <array>
#include <string_view>

namespace content_check {

inline constexpr std::array<std::string_view, 8> kAnimationNames{
    "Idle", "Run", "stand", "ch1", "ch2", "ch3", "ch4", "sick"};

}  // namespace content_check
