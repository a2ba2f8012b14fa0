// Root of a UI tree. Its children are laid out in canvas units (720 x 1280, origin at the centre,
// y up); each frame the canvas is fitted to the main camera's view, so UI elements also have a
// world position.
#pragma once

#include "engine/Component.h"

namespace engine {

class Runtime;

class Canvas : public Component {
public:
    int sortingOrder = 0;
    static void SyncAll(Runtime& runtime);

protected:
    void Awake() override;
};

}  // namespace engine
