// Pieces the flow scenes share: the camera and main canvas, and the screen fader on its own
// canvas above everything else.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "engine/render/Camera.h"

namespace game {

class FadeManager;

inline constexpr int kFaderSortingOrder = 1000;

struct SceneRoot {
    engine::Camera& camera;
    engine::GameObject& canvas;
};

// "Main Camera" with the given clear colour, and the root "Canvas".
SceneRoot BuildCameraAndCanvas(engine::Runtime& runtime, engine::Color background);

// "Fade_Manager" with its full-screen black "Mask". A fader that starts disabled waits for its
// first enabling to fade in; the mask covers the screen until then.
FadeManager& BuildFader(engine::Runtime& runtime, bool startEnabled);

// A picture of a scene's list of first pictures: its resource path and the size it is drawn at
// in canvas units (none: its own).
struct PictureAt {
    PictureAt(std::string resourcePath, engine::Vec2 size = {}) : path(std::move(resourcePath)), drawnSize(size) {}
    PictureAt(const char* resourcePath, engine::Vec2 size = {}) : PictureAt(std::string(resourcePath), size) {}
    std::string path;
    engine::Vec2 drawnSize;
};
// Those pictures for the list (one that is missing is left out, logged by the resources).
std::vector<engine::Runtime::ScenePicture> LoadScenePictures(engine::Runtime& runtime, const std::vector<PictureAt>& pictures);

}  // namespace game
