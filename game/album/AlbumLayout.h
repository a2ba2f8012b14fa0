// The text boxes of the diary page and the animation detail view, on their 640 x 960 panels.
// The main scene builds these texts from them and the content validator checks the diary and
// the animation list fit them.
#pragma once

#include "game/ui/TextBox.h"

namespace game::album_layout {

inline constexpr float kHeadingSize = 40;
inline constexpr float kBodySize = 30;

// Diary page: the player's name (drawn smaller when it is long), the entry's date, the entry's text
// (with its indent).
inline constexpr ui::TextBox kDiaryTitle{{0, 380}, {480, 60}, kHeadingSize, 1, 1, 24};
inline constexpr ui::TextBox kDiaryDate{{0, 300}, {520, 50}, kBodySize, 1};
inline constexpr ui::TextBox kDiaryText{{0, -20}, {540, 560}, kBodySize};
// The entry's text at the reader's text sizes (story/StoryLayout.h kTextSizes), in the same box.
inline constexpr float kDiaryTextSizes[] = {kBodySize, 36, 42};
// Animation detail view, below the playing rabbit.
inline constexpr ui::TextBox kAnimTitle{{0, -60}, {540, 60}, kHeadingSize, 1};
inline constexpr ui::TextBox kAnimText{{0, -250}, {540, 280}, kBodySize};

}  // namespace game::album_layout
