// Every screen a player meets, drawn by the desktop backend offscreen with the shipped content
// and the real font: the title, naming, the story with a date card and with a line, the main
// scene (and its message after a share), every page and detail view (the statistics among them,
// the settings list at its top and at its end), the dialogs, the ad overlay, the main scene with
// auto mode on, the album with everything taken, the ending, and a second round (its title, the
// replay list, a replay at the largest text size, the backlog). Each stop keeps its draw list,
// the frame as drawn, the same frame drawn without its texts (what lies behind them), the
// controls a player can press there, and the frame drawn without those controls (what surrounds
// them).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/CanvasSize.h"
#include "engine/render/DrawList.h"
#include "platform/sdl/Screenshot.h"

namespace readability {

struct Pressable {
    std::string name;
    engine::Rect rect;   // canvas units, whole even where a scrolling list shows only a part of it
    engine::Rect shown;  // the part that shows, and takes presses
    std::vector<std::string> drawnBy;  // the names of the objects that draw it: it and what it holds
    std::optional<engine::Rect> panel;  // the paper panel it sits on, when it sits on one
};

struct Stop {
    std::string name;
    engine::DrawList drawList;
    platform::sdl::Pixels frame;
    platform::sdl::Pixels withoutText;
    std::vector<Pressable> pressables;  // interactable buttons and text fields, topmost where they are shown
    platform::sdl::Pixels withoutControls;
};

// A surface that takes a tap anywhere on the screen (the story's, the date card's) lies under
// the controls rather than beside them, and has no edge of its own.
inline bool IsBackdrop(engine::Rect rect) {
    return rect.w * rect.h >= engine::kCanvasSize.x * engine::kCanvasSize.y / 2;
}

// The whole tour, made once per test program. Empty, with the reason in `error`, when the desktop
// backend or the font is missing.
const std::vector<Stop>& Tour(std::string& error);

}  // namespace readability
