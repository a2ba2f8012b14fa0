#include "engine/ui/Slider.h"
#include "game/play/DataDisplay.h"
#include "game/play/ProgressBarControl.h"
#include "game/scenes/MainSceneParts.h"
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

StatusPanel BuildStatusPanel(engine::Runtime& runtime, engine::GameObject& canvas) {
    auto& panel = ui::CreateUiObject(runtime, "StatusPanel", canvas, kPanelPosition, kPanelSize);
    ui::AddSkinnedImage(panel, "Image/UI/panel_small", ui::kPaper).raycastTarget = false;
    auto& display = panel.AddComponent<DataDisplay>();
    display.Chapter_txt = &ui::CreateText(runtime, "Chapter_txt", panel, {0, 82}, {400, 60}, {42, ui::kInk}, "第一章");

    auto& barObject = ui::CreateUiObject(runtime, "ProgressBar_Control", panel, {0, 12}, kBarSize);
    auto& bar = barObject.AddComponent<ProgressBarControl>();
    display.ProgressBar_Control = &bar;
    bar.Background_Arr = SkinSprites(runtime, "Image/UI/bar_bg_");
    bar.Mask_Arr = SkinSprites(runtime, "Image/UI/bar_mask_");
    bar.OutLine_Arr = SkinSprites(runtime, "Image/UI/bar_outline_");
    bar.Bg = &BarLayer(runtime, "Bg", barObject, engine::Color::White());

    auto& slider = ui::CreateUiObject(runtime, "Bar", barObject, {0, 0}, kBarSize).AddComponent<engine::Slider>();
    bar.Bar = &slider;
    auto& fillAnchor = ui::CreateUiObject(runtime, "Fill_Anchor", slider.gameObject(), kFillAreaPosition * -1, kBarSize);
    bar.Fill_Area = &ui::CreateUiObject(runtime, "Fill_Area", fillAnchor, kFillAreaPosition, kBarSize);
    auto& fill = ui::CreateUiObject(runtime, "Fill", *bar.Fill_Area, {0, 0}, kBarSize);
    slider.fillImage = &ui::AddSkinnedImage(fill, "Image/UI/bar_fill", ui::kRose);
    slider.fillImage->raycastTarget = false;
    slider.SetValue(0);

    // The mask's shape is the fill's clip; the fill image cuts itself off, so the mask is not drawn.
    bar.Mask = &BarLayer(runtime, "Mask", barObject, engine::Color::Clear());
    bar.OutLine = &BarLayer(runtime, "OutLine", barObject, engine::Color::White());
    bar.SetProgresBar(6);

    // Over the heart at the bar's end, inside the panel.
    auto& marker = ui::CreateUiObject(runtime, "OverPoint", barObject, {kBarSize.x / 2 - 36, 6}, {104, 104});
    ui::AddSkinnedImage(marker, "Image/UI/full_marker", ui::kRose).raycastTarget = false;
    marker.transform().localScale = {0, 0};
    marker.SetActive(false);
    bar.OverPoint = &marker;

    bar.txt = &ui::CreateText(runtime, "txt", panel, {0, -50}, {420, 48}, {34, ui::kInk}, "0/0");
    auto& next = ui::CreateText(runtime, "Next_txt", panel, {0, -90}, {600, 40}, {28, ui::kInk}, "");
    return {bar, next};
}

}  // namespace game
