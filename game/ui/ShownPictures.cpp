/*
 * Walks the object tree below a root and requests each sprite at its drawn size, using one view
 * for the whole walk.
 */
#include "game/ui/ShownPictures.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace game::ui {

namespace {

void DecodeAheadUnder(engine::GameObject& object, const engine::View& view,
                      const std::vector<const engine::GameObject*>& skip) {
    // Returning here leaves out the skipped object's descendants as well.
    if (std::find(skip.begin(), skip.end(), &object) != skip.end()) return;
    if (auto* image = object.GetComponent<engine::Image>(); image && image->sprite) {
        engine::Rect drawn = image->DrawnRect(view, image->sprite.get());
        object.runtime().resources().DecodeAhead(image->sprite, {drawn.w, drawn.h});
    }
    // Tests the child's own flag, since a hidden ancestor does not change it; the root itself is
    // not tested.
    for (engine::Transform* child : object.transform().children())
        if (child->gameObject().activeSelf()) DecodeAheadUnder(child->gameObject(), view, skip);
}

}  // namespace

void DecodeAheadShownPictures(engine::GameObject& root, const std::vector<const engine::GameObject*>& skip) {
    DecodeAheadUnder(root, engine::View::Of(root.runtime()), skip);
}

}  // namespace game::ui
