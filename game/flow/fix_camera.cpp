/*
 * Sets the orthographic size once, in Awake.
 */
#include "game/flow/fix_camera.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/render/Camera.h"

namespace game {

void fix_camera::Awake() {
    if (!camera) return;
    const auto& screen = runtime().screen();
    const float aspectHeight = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    // With the defaults, a 768 by 1024 screen gives 5 * 1.78, about 8.89; 1920 by 1080 gives 3.75
    // and is raised to 5.
    camera->orthographicSize =
        std::max(baseOrthographicSize * (baseWidth * aspectHeight / baseHeight), baseOrthographicSize);
}

}  // namespace game
