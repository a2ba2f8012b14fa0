// The file extensions of each kind of resource, in the order a load tries them. The content
// validator uses the same lists, so what it accepts is what the game loads.
#pragma once

#include <array>
#include <string_view>

namespace engine {

inline constexpr std::array<std::string_view, 3> kTextExtensions{".json", ".txt", ".bytes"};
inline constexpr std::array<std::string_view, 2> kImageExtensions{".png", ".jpg"};
inline constexpr std::array<std::string_view, 2> kAudioExtensions{".ogg", ".wav"};

}  // namespace engine
