/*
 * Builds the row with the two boost buttons and the turbo level pips between them, and the
 * continue button that sits at the same spot. Presses go straight to GamePlay through handlers
 * that hold a reference to it, so the GamePlay must outlive the buttons. The parts whose look can
 * change are handed to the AdsBtnGroup component on the row. The picture list uses the same sprite
 * and size constants as the builders, so a change to one reaches the other.
 */
#include "game/play/AdsBtnGroup.h"
#include "game/play/GamePlay.h"
#include "game/scenes/MainSceneParts.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;

// The continue button is centred here too, so it overlaps the pips if both are active at once.
constexpr Vec2 kRowPosition{0, 250};
constexpr Vec2 kRowSize{720, 200};
constexpr Vec2 kBoostSize{150, 150};
constexpr float kBoostX = 250;
constexpr float kBoostY = 12;
// Measured from the button's centre: a caption 44 high spans 74 to 118 below it, so it meets the
// button's lower edge at 75.
constexpr float kCaptionY = -96;  // the caption under its button
constexpr int kPipCount = 5;
constexpr float kPipSpacing = 56;
constexpr Vec2 kPipSize{44, 44};

constexpr const char* kAutoPicture = "Image/UI/btn_auto";
constexpr const char* kTurboPicture = "Image/UI/btn_turbo";
constexpr const char* kPipOffPicture = "Image/UI/turbo_pip_off";
constexpr const char* kPipOnPicture = "Image/UI/turbo_pip_on";

// Both parts come back because the callers differ: the auto button's caption is kept for
// Auto_Label, while the turbo button's is not needed afterwards.
struct BoostButton {
    engine::Button* button;
    engine::Text* caption;
};

// A round boost button pressed through `press`, with its caption below it. The caption is the
// button's sibling, so it stays fully legible while the button is greyed out: "自動中" is read
// on a button that no longer takes presses.
BoostButton MakeBoostButton(engine::Runtime& runtime, const char* name, engine::GameObject& row, float x,
                            const char* sprite, const char* caption, engine::Action press) {
    auto& object = ui::CreateUiObject(runtime, name, row, {x, kBoostY}, kBoostSize);
    ui::AddSkinnedImage(object, sprite, ui::kRose);
    auto& button = object.AddComponent<engine::Button>();
    button.onClick.AddSceneListener(std::move(press));
    // The label hangs on the row, so its y is counted from the row's centre: 12 - 96 = -84.
    auto& label = ui::CreateText(runtime, std::string(name) + "_Label", row, {x, kBoostY + kCaptionY}, {180, 44},
                                 {30, ui::kInk}, caption);
    return {&button, &label};
}

// Empty slots with the lit pips (the Turbo_Level entries) over them.
std::vector<engine::GameObject*> TurboPips(engine::Runtime& runtime, engine::GameObject& row) {
    auto& pips = ui::CreateUiObject(runtime, "Turbo_Pips", row, {0, -20}, {kPipSpacing * kPipCount, 60});
    ui::CreateText(runtime, "Turbo_Pips_Label", pips, {0, 58}, {300, 44}, {30, ui::kInk}, "加速等級");
    std::vector<engine::GameObject*> lit;
    for (int i = 0; i < kPipCount; ++i) {
        // Centres the slots on their group: five pips 56 apart land at -112, -56, 0, 56 and 112.
        // Dividing by a float keeps the half step that an even count would need.
        const float x = (static_cast<float>(i) - (kPipCount - 1) / 2.0f) * kPipSpacing;
        auto& slot = ui::CreateUiObject(runtime, "Turbo_Slot_" + std::to_string(i), pips, {x, 0}, kPipSize);
        ui::AddSkinnedImage(slot, kPipOffPicture, ui::kStone).raycastTarget = false;
        auto& pip = ui::CreateUiObject(runtime, "Turbo_Level_" + std::to_string(i), slot, {0, 0}, kPipSize);
        ui::AddSkinnedImage(pip, kPipOnPicture, ui::kRose).raycastTarget = false;
        // The lit pip is the slot's child at the same size, so activating it hides the empty slot
        // behind it. The list runs from left to right.
        pip.SetActive(false);
        lit.push_back(&pip);
    }
    return lit;
}

}  // namespace

std::vector<engine::Runtime::ScenePicture> BoostButtonPictures(engine::Runtime& runtime) {
    return LoadScenePictures(
        runtime, {{kAutoPicture, kBoostSize}, {kTurboPicture, kBoostSize}, {kPipOffPicture, kPipSize}, {kPipOnPicture, kPipSize}});
}

BoostButtons BuildBoostButtons(engine::Runtime& runtime, engine::GameObject& canvas, GamePlay& play) {
    auto& row = ui::CreateUiObject(runtime, "AD_BtnGroup", canvas, kRowPosition, kRowSize);
    auto& display = row.AddComponent<AdsBtnGroup>();
    const BoostButton autoButton = MakeBoostButton(runtime, "Auto_btn", row, -kBoostX, kAutoPicture, "自動",
                                                   [&play] { play.AutoBtnClick(); });
    display.Auto_btn = autoButton.button;
    display.Auto_Label = autoButton.caption;
    display.Turbo_btn = MakeBoostButton(runtime, "Turbo_btn", row, kBoostX, kTurboPicture, "加速",
                                        [&play] { play.TurboBtnClick(); })
                            .button;
    display.Turbo_Level = TurboPips(runtime, row);
    return {row, display};
}

engine::GameObject& BuildContinueButton(engine::Runtime& runtime, engine::GameObject& canvas, GamePlay& play) {
    const ui::ButtonStyle style = ui::PrimaryButton(40);
    auto& button = ui::CreateButton(runtime, "ContinueBtn", canvas, kRowPosition, {320, 112}, style, "繼續");
    button.onClick.AddSceneListener([&play] { play.PlayStory(); });
    // Starts hidden; the caller gets the object back so that it can be activated later.
    button.gameObject().SetActive(false);
    return button.gameObject();
}

}  // namespace game
