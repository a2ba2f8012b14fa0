#include "game/scenes/SceneRegistry.h"

namespace game {

void RegisterScenes(engine::Runtime& runtime, std::shared_ptr<const GameSettings> settings) {
    (void)runtime;
    (void)settings;
}

}  // namespace game
