// Decoding ahead what a hidden part of a screen will draw once it is shown.
#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace game::ui {

// Asks for every picture that `root` draws once it is shown to be decoded ahead, at the size it
// is drawn at: the images of `root` and of its descendants that are active themselves, except
// the objects in `skip` (whose pictures are chosen when they are shown).
void DecodeAheadShownPictures(engine::GameObject& root, const std::vector<const engine::GameObject*>& skip = {});

}  // namespace game::ui
