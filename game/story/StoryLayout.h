// The story scene's text boxes (children of the dialogue box, the name plate and the date card).
// The scene builds its texts from them and the content validator checks the story fits them.
#pragma once

#include "game/ui/TextBox.h"

namespace game::story_layout {

// Inside the dialogue box: the typed line keeps to three lines, clear of the "next" marker.
inline constexpr ui::TextBox kDialogText{{0, -12}, {620, 230}, 34, 3};
inline constexpr ui::TextBox kDateCaption{{160, 126}, {300, 44}, 26, 1};
// Inside the name plate: a long name is drawn smaller to keep to the plate.
inline constexpr ui::TextBox kSpeakerName{{0, 2}, {260, 60}, 36, 1, 1, 20};
// The date card's year, month and day fields.
inline constexpr ui::TextBox kDateCardYear{{0, 220}, {300, 80}, 44, 1};
inline constexpr ui::TextBox kDateCardMonth{{0, 0}, {360, 150}, 80, 1};
inline constexpr ui::TextBox kDateCardDay{{0, -220}, {300, 150}, 88, 1};

}  // namespace game::story_layout
