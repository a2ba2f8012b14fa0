/*
 * Gives the scenes their common base: the camera with its canvas, the fader on a canvas of its
 * own, and the loaded pictures for a scene's picture list. BuildFader returns the FadeManager with
 * its mask already set.
 */
#include "game/scenes/SceneKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/flow/FadeManager.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

constexpr float kCover = 4000;  // reaches past the canvas on any window shape

}  // namespace

// Keeps the order given but skips a picture that does not load, so the result can be shorter than
// the list and must not be matched to it by index.
std::vector<engine::Runtime::ScenePicture> LoadScenePictures(engine::Runtime& runtime, const std::vector<PictureAt>& pictures) {
    std::vector<engine::Runtime::ScenePicture> loaded;
    for (const PictureAt& picture : pictures)
        if (engine::SpritePtr sprite = runtime.resources().LoadSprite(picture.path))
            loaded.push_back({std::move(sprite), picture.drawnSize});
    return loaded;
}

SceneRoot BuildCameraAndCanvas(engine::Runtime& runtime, engine::Color background) {
    auto& camera = runtime.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.backgroundColor = background;
    auto& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    return {camera, canvas};
}

FadeManager& BuildFader(engine::Runtime& runtime, bool startEnabled) {
    auto& object = runtime.CreateObject("Fade_Manager");
    object.AddComponent<engine::Canvas>().sortingOrder = kFaderSortingOrder;
    auto& fader = object.AddComponent<FadeManager>();
    auto& mask = ui::CreateUiObject(runtime, "Mask", object, {0, 0}, {kCover, kCover});
    fader.Mask = &mask.AddComponent<engine::Image>();
    // The mask is black from the moment it is made, not only once FadeManager runs.
    fader.Mask->color = engine::Color::Black();
    fader.SetEnabled(startEnabled);
    return fader;
}

}  // namespace game
