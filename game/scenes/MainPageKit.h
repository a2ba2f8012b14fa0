// Pieces shared by the main scene's page builders (canvas units, origin at the parent's centre,
// y up): every page is a 640 x 960 panel with a close button in its top-right corner.
#pragma once

#include <functional>
#include <string>

#include "engine/Runtime.h"
#include "game/album/AlbumLayout.h"
#include "game/settings/GameSettings.h"
#include "game/ui/UiKit.h"

namespace game {

class PicturePage;

namespace page_kit {

inline constexpr engine::Vec2 kPanelSize{640, 960};
inline constexpr engine::Vec2 kClosePosition{270, 430};
inline constexpr engine::Vec2 kArrowY{0, -400};
inline const ui::TextStyle kHeading{album_layout::kHeadingSize, ui::kInk, engine::TextAnchor::MiddleCenter};
inline const ui::TextStyle kBody{album_layout::kBodySize, ui::kInk, engine::TextAnchor::UpperLeft};
inline const ui::ButtonStyle kPrimary = ui::PrimaryButton(32);
inline const ui::ButtonStyle kClose{"Image/UI/btn_close", ui::kRose, {}};
inline const ui::ButtonStyle kArrowLeft{"Image/UI/arrow_left", ui::kRose, {}};
inline const ui::ButtonStyle kArrowRight{"Image/UI/arrow_right", ui::kRose, {}};

// A hidden panel.
engine::GameObject& Panel(engine::Runtime& runtime, const std::string& name, engine::GameObject& parent);
// The panel's close button (named after the panel), in its top-right corner.
void CloseButton(engine::Runtime& runtime, engine::GameObject& panel, std::function<void()> close);

engine::Button& Button(engine::Runtime& runtime, const std::string& name, engine::GameObject& parent,
                       engine::Vec2 position, engine::Vec2 size, const ui::ButtonStyle& style, std::string label,
                       std::function<void()> press);

}  // namespace page_kit

// The album page with its two books and the two detail views above it, all below `pages`.
PicturePage& BuildAlbumPage(engine::Runtime& runtime, engine::GameObject& pages, engine::GameObject& banner,
                            const GameSettings& settings, std::function<void()> close);

}  // namespace game
