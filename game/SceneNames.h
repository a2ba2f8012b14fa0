// The scene table: every scene of the game, the one place a scene name is spelled. Loading,
// routing, the music choice and the content check use the names, so a misspelt scene is a compile
// error; the registry (game/scenes/SceneRegistry.cpp) builds each scene with its builder.
#pragma once

#include <array>

// One row per scene, in the order a game meets them: X(Name, "scene name"). A row gives the name
// k<Name>Scene and registers the builder game::Build<Name>Scene(engine::Runtime&, const
// GameSettings&), which game/scenes/<Name>Scene.cpp defines. The first row is the first scene.
#define BUNNYTAP_SCENES(X) \
    X(Splash, "Splash")    \
    X(Title, "Logo")       \
    X(Name, "Name")        \
    X(Story, "Story")      \
    X(Main, "Main")        \
    X(End, "End")

namespace game {

#define BUNNYTAP_SCENE_NAME(Name, text) inline constexpr const char* k##Name##Scene = text;
BUNNYTAP_SCENES(BUNNYTAP_SCENE_NAME)
#undef BUNNYTAP_SCENE_NAME

#define BUNNYTAP_SCENE_NAME_ENTRY(Name, text) k##Name##Scene,
inline constexpr std::array kAllScenes{BUNNYTAP_SCENES(BUNNYTAP_SCENE_NAME_ENTRY)};
#undef BUNNYTAP_SCENE_NAME_ENTRY

}  // namespace game
