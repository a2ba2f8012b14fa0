// Every screen a player meets, drawn by the desktop backend offscreen with the shipped content
// and the real font: the title, naming, the story with a date card and with a line, the main
// scene, every page and detail view (the statistics among them), the dialogs, the ad overlay, the
// main scene with auto mode on and the ending. Each stop keeps its draw list, the frame as drawn,
// the same frame drawn without its texts (what lies behind them) and the controls a player can
// press there.
#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/sdl/Screenshot.h"

namespace readability {

struct Pressable {
    std::string name;
    engine::Rect rect;  // canvas units, whole even where a scrolling list shows only a part of it
};

struct Stop {
    std::string name;
    engine::DrawList drawList;
    platform::sdl::Pixels frame;
    platform::sdl::Pixels withoutText;
    std::vector<Pressable> pressables;  // interactable buttons that are topmost where they are shown
};

// The whole tour, made once per test program. Empty, with the reason in `error`, when the desktop
// backend or the font is missing.
const std::vector<Stop>& Tour(std::string& error);

}  // namespace readability
