/*
 * Builds the chapter caption and XP bar as one tree of objects with two controls wired into it:
 * DataDisplay on the panel and ProgressBarControl on the bar object below. DataDisplay gets a
 * pointer to the bar control, and the caller gets the bar control and the next-line text to hand
 * on to GamePlay. StatusPanelPictures needs no built panel, since it takes the first skin from the
 * stored record.
 */
#include "engine/ui/Slider.h"
#include "game/play/DataDisplay.h"
#include "game/play/ProgressBarControl.h"
#include "game/progress/LocalDataManager.h"
#include "game/scenes/MainSceneParts.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr Vec2 kPanelPosition{0, 490};
constexpr Vec2 kPanelSize{680, 270};
constexpr Vec2 kBarSize{600, 72};
constexpr int kSkinCount = 3;
// The five-episode skin moves the fill area to this local position; every skin is drawn so that
// the fill lines up there, so the fill area's parent makes up the offset.
constexpr Vec2 kFillAreaPosition{-30, 14};

constexpr const char* kPanelPicture = "Image/UI/panel_small";
constexpr const char* kFillPicture = "Image/UI/bar_fill";
constexpr const char* kFullMarkerPicture = "Image/UI/full_marker";
// The bar's skins: these followed by the skin's number.
constexpr const char* kBackgroundSkin = "Image/UI/bar_bg_";
constexpr const char* kMaskSkin = "Image/UI/bar_mask_";
constexpr const char* kOutLineSkin = "Image/UI/bar_outline_";

// The position in the result is the skin's number. Whatever LoadSprite returns is pushed, so a
// picture that does not load still takes up its place and the later skins are not shifted.
std::vector<engine::SpritePtr> SkinSprites(engine::Runtime& runtime, const std::string& prefix) {
    std::vector<engine::SpritePtr> sprites;
    for (int skin = 0; skin < kSkinCount; ++skin)
        sprites.push_back(runtime.resources().LoadSprite(prefix + std::to_string(skin)));
    return sprites;
}

engine::Image& BarLayer(engine::Runtime& runtime, const char* name, engine::GameObject& bar, engine::Color fallback) {
    auto& image = ui::CreateUiObject(runtime, name, bar, {0, 0}, kBarSize).AddComponent<engine::Image>();
    image.color = fallback;
    image.raycastTarget = false;
    return image;
}

}  // namespace

std::vector<engine::Runtime::ScenePicture> StatusPanelPictures(engine::Runtime& runtime) {
    std::vector<PictureAt> pictures{{kPanelPicture, kPanelSize}, {kFillPicture, kBarSize}};
    const auto* data = runtime.FindObjectOfType<LocalDataManager>();
    // Without a record manager, or with no bar index for the record, only the panel and the fill
    // are listed. The mask skin is left out because its layer is drawn clear.
    if (const std::optional<int> barIndex = data ? DataDisplay::BarIndex(*data) : std::nullopt) {
        const std::string skin = std::to_string(ProgressBarControl::SkinOf(*barIndex));
        pictures.push_back({kBackgroundSkin + skin, kBarSize});
        pictures.push_back({kOutLineSkin + skin, kBarSize});
    }
    return LoadScenePictures(runtime, pictures);
}

StatusPanel BuildStatusPanel(engine::Runtime& runtime, engine::GameObject& canvas) {
    auto& panel = ui::CreateUiObject(runtime, "StatusPanel", canvas, kPanelPosition, kPanelSize);
    ui::AddSkinnedImage(panel, kPanelPicture, ui::kPaper).raycastTarget = false;
    auto& display = panel.AddComponent<DataDisplay>();
    display.Chapter_txt = &ui::CreateText(runtime, "Chapter_txt", panel, {0, 82}, {400, 60}, {42, ui::kInk}, "第一章");

    auto& barObject = ui::CreateUiObject(runtime, "ProgressBar_Control", panel, {0, 12}, kBarSize);
    auto& bar = barObject.AddComponent<ProgressBarControl>();
    display.ProgressBar_Control = &bar;
    bar.Background_Arr = SkinSprites(runtime, kBackgroundSkin);
    bar.Mask_Arr = SkinSprites(runtime, kMaskSkin);
    bar.OutLine_Arr = SkinSprites(runtime, kOutLineSkin);
    bar.Bg = &BarLayer(runtime, "Bg", barObject, engine::Color::White());

    auto& slider = ui::CreateUiObject(runtime, "Bar", barObject, {0, 0}, kBarSize).AddComponent<engine::Slider>();
    bar.Bar = &slider;
    // The two offsets cancel: the anchor sits at (30, -14) and the fill area at (-30, 14) inside
    // it, which puts the fill at (0, 0) of the bar. An offset changed on one side only would shift
    // the fill.
    auto& fillAnchor = ui::CreateUiObject(runtime, "Fill_Anchor", slider.gameObject(), kFillAreaPosition * -1, kBarSize);
    bar.Fill_Area = &ui::CreateUiObject(runtime, "Fill_Area", fillAnchor, kFillAreaPosition, kBarSize);
    auto& fill = ui::CreateUiObject(runtime, "Fill", *bar.Fill_Area, {0, 0}, kBarSize);
    slider.fillImage = &ui::AddSkinnedImage(fill, kFillPicture, ui::kRose);
    slider.fillImage->raycastTarget = false;
    slider.SetValue(0);

    // The mask's shape is the fill's clip; the fill image cuts itself off, so the mask is not drawn.
    bar.Mask = &BarLayer(runtime, "Mask", barObject, engine::Color::Clear());
    bar.OutLine = &BarLayer(runtime, "OutLine", barObject, engine::Color::White());
    // Comes after the skin arrays, the three layers, the slider and the fill area are assigned;
    // OverPoint and txt are assigned only after it.
    bar.SetProgresBar(6);

    // Over the heart at the bar's end, inside the panel.
    auto& marker = ui::CreateUiObject(runtime, "OverPoint", barObject, {kBarSize.x / 2 - 36, 6}, {104, 104});
    // The centre is at x 600 / 2 - 36 = 264 and half the width is 52, so the marker ends at 316:
    // 16 past the bar, still within the panel's 340.
    ui::AddSkinnedImage(marker, kFullMarkerPicture, ui::kRose).raycastTarget = false;
    // Scale and active state both hide the marker, so showing it takes a change to each.
    marker.transform().localScale = {0, 0};
    marker.SetActive(false);
    bar.OverPoint = &marker;

    bar.txt = &ui::CreateText(runtime, "txt", panel, {0, -50}, {420, 48}, {34, ui::kInk}, "0/0");
    auto& next = ui::CreateText(runtime, "Next_txt", panel, {0, -90}, {600, 40}, {28, ui::kInk}, "");
    return {bar, next};
}

}  // namespace game
