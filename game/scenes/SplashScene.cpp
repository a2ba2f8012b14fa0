/*
 * Builds the splash's objects and links them, leaving the motion to their components. The eggs
 * stand under one scaled row, whose eggcontrol collects the egg components, their fades and the
 * logo's fade; all of these start disabled. A heart follows the first egg, so the egg list must be
 * filled before the heart takes its target. The black mask goes on the canvas last and is handed
 * to LogoControl.
 */
#include "game/scenes/SplashScene.h"

#include <string>

#include "engine/CanvasSize.h"
#include "engine/ui/Canvas.h"
#include "game/flow/Follow.h"
#include "game/flow/LogoControl.h"
#include "game/flow/eggcontrol.h"
#include "game/flow/fix_camera.h"
#include "game/flow/logo_egg.h"
#include "game/flow/logo_fade.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr engine::Color kCream{1.0f, 0.97f, 0.93f, 1};
// The eggs stand in a row whose scale turns their 13-unit hop into a visible one.
constexpr float kRowScale = 2.5f;
// Divided by the row's scale, which multiplies it back: an egg is 44 by 64 inside the row and 110
// by 160 on the canvas.
constexpr Vec2 kEggSize{110 / kRowScale, 160 / kRowScale};
constexpr float kEggSpacing = 74 / kRowScale;
constexpr Vec2 kRowPosition{0, -120};
constexpr Vec2 kLogoPosition{0, 260};
constexpr Vec2 kLogoSize{560, 260};
constexpr float kHeartSpace = 2.0f;  // world units above the first egg

logo_fade& AddFade(engine::GameObject& object, engine::Image& image) {
    auto& fade = object.AddComponent<logo_fade>();
    fade.img = &image;
    fade.SetEnabled(false);
    return fade;
}

void BuildEggs(engine::Runtime& runtime, engine::GameObject& canvas) {
    auto& row = ui::CreateUiObject(runtime, "Eggs", canvas, kRowPosition, {});
    row.transform().localScale = {kRowScale, kRowScale};
    auto& control = row.AddComponent<eggcontrol>();
    auto& resources = runtime.resources();
    for (int n = 1; n <= eggcontrol::kEggsPerWave; ++n) {
        // The fifth egg is the middle: egg 1 stands at -118.4 in the row, which the scale of 2.5
        // makes -296 on the canvas.
        const float x = (static_cast<float>(n) - 5) * kEggSpacing;
        auto& object = ui::CreateUiObject(runtime, "Egg_" + std::to_string(n), row, {x, 0}, kEggSize);
        auto& image = ui::AddSkinnedImage(object, "Image/Intro/egg_" + std::to_string(n), ui::kPaper);
        image.raycastTarget = false;
        auto& egg = object.AddComponent<logo_egg>();
        egg.img = &image;
        // Only the first egg has a different second picture, so switching to the second entry
        // changes nothing on the others.
        egg.egg_img = {image.sprite, n == 1 ? resources.LoadSprite("Image/Intro/egg_peek") : image.sprite};
        egg.SetEnabled(false);
        control.egg_list.push_back(&egg);
        // The first egg stays on screen and gets no fade, so fade_list[0] belongs to egg_list[1].
        if (n > 1) control.fade_list.push_back(&AddFade(object, image));
    }

    // A small heart rides above the first egg and stays with it on its last jump.
    auto& heart = ui::CreateUiObject(runtime, "Heart", canvas, {}, {36, 36});
    auto& heartText = heart.AddComponent<engine::Text>();
    heartText.text = "♥";
    heartText.fontSize = 34;
    heartText.color = ui::kRose;
    heartText.alignment = engine::TextAnchor::MiddleCenter;
    // The heart is a child of the canvas, not of the row, so the row's scale does not enlarge it
    // and Follow has to keep it by the egg.
    auto& follow = heart.AddComponent<Follow>();
    follow.Target = &control.egg_list.front()->transform();
    follow.Space = kHeartSpace;

    auto& logoObject = ui::CreateUiObject(runtime, "logo", canvas, kLogoPosition, kLogoSize);
    auto& logoImage = ui::AddSkinnedImage(logoObject, "Image/Intro/logo", ui::kRose);
    // Alpha 0 keeps the logo unseen until it fades in.
    logoImage.color = {1, 1, 1, 0};
    logoImage.raycastTarget = false;
    control.logo = &AddFade(logoObject, logoImage);
}

}  // namespace

void BuildSplashScene(engine::Runtime& runtime, const GameSettings&) {
    engine::Runtime::BuildScope scope(runtime);
    auto [camera, canvas] = BuildCameraAndCanvas(runtime, kCream);
    camera.gameObject().AddComponent<fix_camera>().camera = &camera;

    auto& background = ui::CreateUiObject(runtime, "Background", canvas, {0, 0}, engine::kCanvasSize);
    background.AddComponent<engine::Image>().color = kCream;
    BuildEggs(runtime, canvas);

    auto& maskObject = ui::CreateUiObject(runtime, "MaskImage", canvas, {0, 0}, {4000, 4000});
    auto& mask = maskObject.AddComponent<engine::Image>();
    mask.color = engine::Color::Black();
    auto& control = runtime.CreateObject("LogoControl").AddComponent<LogoControl>();
    control.MaskImage = &mask;
}

}  // namespace game
