/*
 * Builds the screen that asks for the player's and the pet's names. BuildNameInput makes a whole
 * input (label, frame, focus look, placeholder, caret) and returns only its text component;
 * BuildNameScene stores the two texts in CreatName, so that Determine, run by the confirm button,
 * has them at hand. NameScenePictures lists the pictures by the same path constants that the
 * building code uses.
 */
#include "game/scenes/NameScene.h"

#include <string>

#include "engine/CanvasSize.h"
#include "engine/ui/InputField.h"
#include "game/flow/CreatName.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TitleScene.h"
#include "game/ui/FocusLook.h"
#include "game/ui/SystemDialogBuilder.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr const char* kPanelPicture = "Image/UI/panel";
constexpr const char* kFieldPicture = "Image/UI/input_field";
constexpr const char* kFocusedFieldPicture = "Image/UI/input_field_focused";

constexpr engine::Color kBlush{0.99f, 0.93f, 0.91f, 1};
constexpr engine::Color kField{1, 1, 1, 1};
constexpr engine::Color kHint{0.45f, 0.4f, 0.38f, 1};
constexpr Vec2 kFieldSize{480, 96};
// A full name and the IME text being composed after it stay on the field's one line.
constexpr ui::TextBox kNameText{{0, 0}, {440, 80}, 38, 1, 1, 20};

const ui::ButtonStyle kConfirmStyle = ui::PrimaryButton(38);

// A labelled input; returns the text that shows what it holds.
engine::Text& BuildNameInput(engine::Runtime& runtime, engine::GameObject& panel, const std::string& name,
                             const std::string& textName, float y, const std::string& label) {
    // The label's centre is 86 above the field's: less half the field (48) and half the label
    // (28), that leaves a gap of 10.
    ui::CreateText(runtime, name + "_Label", panel, {0, y + 86}, {480, 56}, {34, ui::kInk}, label);
    auto& object = ui::CreateUiObject(runtime, name, panel, {0, y}, kFieldSize);
    auto& frame = ui::AddSkinnedImage(object, kFieldPicture, kField);
    auto& field = object.AddComponent<engine::InputField>();
    auto& look = object.AddComponent<ui::FocusLook>();
    look.Field = &field;
    look.Frame = &frame;
    // Waiting takes the sprite the frame already has, so only the focused look needs loading here.
    look.Waiting = frame.sprite;
    look.Focused = runtime.resources().LoadSprite(kFocusedFieldPicture);
    field.characterLimit = CreatName::kNameCharacterLimit;
    field.textComponent = &ui::CreateTextInBox(runtime, textName, object, kNameText, {38, ui::kInk});
    // The same 440 x 80 box as the typed text, 20 in from each side of the 480-wide field.
    field.placeholder = &ui::CreateText(runtime, name + "_Placeholder", object, {0, 0}, {440, 80}, {32, kHint},
                                        "輕觸這裡輸入");
    // Thin ink bars on the text: the input field places and shows them.
    auto bar = [&](const std::string& barName, Vec2 size) {
        auto& image = ui::CreateUiObject(runtime, barName, field.textComponent->gameObject(), {}, size)
                          .AddComponent<engine::Image>();
        image.color = ui::kInk;
        image.raycastTarget = false;
        image.SetEnabled(false);
        return &image;
    };
    // Each bar fixes its thickness alone, 3 high for the composing mark and 3 wide for the caret;
    // the side given as 0 is left to the input field.
    field.compositionMark = bar(name + "_Composing", {0, 3});
    field.caret = bar(name + "_Caret", {3, 0});
    return *field.textComponent;
}

}  // namespace

std::vector<engine::Runtime::ScenePicture> NameScenePictures(engine::Runtime& runtime) {
    return LoadScenePictures(runtime, {kTitleBackgroundPicture, kPanelPicture, kFieldPicture, std::string(ui::kPrimarySprite),
                                 kFocusedFieldPicture});
}

void BuildNameScene(engine::Runtime& runtime, const GameSettings&) {
    engine::Runtime::BuildScope scope(runtime);
    auto [camera, canvas] = BuildCameraAndCanvas(runtime, kBlush);
    ui::AddSkinnedImage(ui::CreateUiObject(runtime, "Background", canvas, {0, 0}, engine::kCanvasSize), kTitleBackgroundPicture,
                        kBlush)
        .raycastTarget = false;
    auto& panel = ui::CreateUiObject(runtime, "Panel", canvas, {0, 40}, {640, 960});
    ui::AddSkinnedImage(panel, kPanelPicture, ui::kPaper).raycastTarget = false;
    ui::CreateText(runtime, "Heading", panel, {0, 370}, {560, 80}, {46, ui::kInk}, "取個名字吧");

    auto& creat = runtime.CreateObject("CreatName").AddComponent<CreatName>();
    creat.Name_Txt = &BuildNameInput(runtime, panel, "PlayerName_Input", "Name_Txt", 140, "你的名字");
    // The first field's lower edge is at 140 - 48 = 92 and the second label's upper edge at -110 +
    // 86 + 28 = 4, so the two inputs stay 88 apart.
    creat.PetName_Txt = &BuildNameInput(runtime, panel, "PetName_Input", "PetName_Txt", -110, "兔子的名字");
    ui::CreateButton(runtime, "Confirm_Btn", panel, {0, -330}, {320, 112}, kConfirmStyle, "確定")
        .onClick.AddSceneListener([&creat] { creat.Determine(); });

    BuildSystemDialog(runtime, canvas);
    // Enabled from the start, so the scene opens with the fade; CreatName holds the same fader for
    // the way out.
    creat.Fade_Manager = &BuildFader(runtime, true);
}

}  // namespace game
