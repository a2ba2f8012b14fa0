// The story scene's text boxes (children of the dialogue box, the name plate and the date card).
// The scene builders take them from here, and the content validator checks the story fits them.
#pragma once

#include <array>

#include "game/ui/TextBox.h"

namespace game::story_layout {

// The dialogue box: centre and size at the standard text size, on the 720 x 1280 canvas (origin at
// the centre, y up). Larger text sizes grow it upward from the same bottom edge.
inline constexpr engine::Vec2 kDialogBoxPosition{0, -455};
inline constexpr engine::Vec2 kDialogBoxSize{700, 330};

// Inside the dialogue box: the typed line keeps to three lines, clear of the "next" marker.
inline constexpr ui::TextBox kDialogText{{0, -12}, {620, 230}, 34, 3};
inline constexpr ui::TextBox kDateCaption{{160, 126}, {300, 44}, 26, 1};
// Inside the name plate: a long name is drawn smaller to keep to the plate.
inline constexpr ui::TextBox kSpeakerName{{0, 2}, {260, 60}, 36, 1, 1, 20};
// The date card's year, month and day fields.
inline constexpr ui::TextBox kDateCardYear{{0, 220}, {300, 80}, 44, 1};
inline constexpr ui::TextBox kDateCardMonth{{0, 0}, {360, 150}, 80, 1};
inline constexpr ui::TextBox kDateCardDay{{0, -220}, {300, 150}, 88, 1};

// The reader's text sizes (the stored step is the index): the typed line in the dialogue box and
// the lines of the backlog. The diary's sizes are in album/AlbumLayout.h.
struct TextSize {
    const char* label;  // as the settings page names it
    ui::TextBox dialogText;
    float backlogFontSize;
};
inline constexpr std::array<TextSize, 3> kTextSizes{{
    {"標準", kDialogText, 30},
    {"大", {{0, -12}, {620, 250}, 40, 4}, 36},
    {"特大", {{0, -12}, {620, 280}, 46, 4}, 42},
}};
// The backlog: a line's width, and its speaker's size above it.
inline constexpr float kBacklogLineWidth = 560;
inline constexpr float kBacklogSpeakerSize = 26;

// How much taller than at the standard size the dialogue box is for a text size: as much as its
// text box, so the text keeps its distance from the box's top and the box its bottom edge.
constexpr float DialogBoxGrowth(const TextSize& size) { return size.dialogText.size.y - kDialogText.size.y; }

}  // namespace game::story_layout
