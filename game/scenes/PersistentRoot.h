// The persistent root as the title scene holds it: SingletonObject with the record manager and
// the story catalogue below it (inactive until the root activates them, in that order), plus the
// run-long audio players and ad manager, made once per run.
#pragma once

#include "engine/Runtime.h"
#include "game/settings/GameSettings.h"

namespace game {

class SingletonObject;

SingletonObject& BuildPersistentRoot(engine::Runtime& runtime, const GameSettings& settings);

}  // namespace game
