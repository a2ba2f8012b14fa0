/*
 * Builds the dialog's objects under the given canvas and hands their addresses to the SystemDialog
 * component on the root. The mask and the panel are siblings, both switched off; the texts and
 * buttons hang from the panel and go with it. SE_Control is not among the fields filled here.
 */
#include "game/ui/SystemDialogBuilder.h"

#include "engine/CanvasSize.h"
#include "engine/ui/Canvas.h"
#include "game/ui/PopupEffect.h"
#include "game/ui/SystemDialog.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

constexpr float kCover = 4000;  // the mask reaches past the canvas on any window shape
constexpr engine::Vec2 kPanelSize{600, 400};
// The panel is 400 high, so its bottom edge lies at -200; a button 96 high centred here spans -160
// to -64.
constexpr float kButtonRow = -112;

const ui::ButtonStyle kActionStyle = ui::PrimaryButton(34);
const ui::ButtonStyle kCloseStyle{"Image/UI/btn_cancel", ui::kStone, {34, ui::kInk}};

}  // namespace

SystemDialog& BuildSystemDialog(engine::Runtime& runtime, engine::GameObject& canvas) {
    engine::Runtime::BuildScope scope(runtime);
    auto& root = ui::CreateUiObject(runtime, "SystemDialog", canvas, {0, 0}, engine::kCanvasSize);
    root.AddComponent<engine::Canvas>().sortingOrder = kDialogSortingOrder;
    auto& dialog = root.AddComponent<SystemDialog>();

    auto& mask = ui::CreateUiObject(runtime, "Mask", root, {0, 0}, {kCover, kCover});
    mask.AddComponent<engine::Image>().color = {0, 0, 0, 0.55f};
    mask.SetActive(false);

    auto& panel = ui::CreateUiObject(runtime, "Dialog", root, {0, 40}, kPanelSize);
    ui::AddSkinnedImage(panel, "Image/UI/panel_small", ui::kPaper);
    panel.SetActive(false);

    dialog.Title_Txt = &ui::CreateText(runtime, "Title_Txt", panel, {0, 138}, {520, 60}, {40});
    dialog.Info_Txt = &ui::CreateText(runtime, "Info_Txt", panel, {0, 26}, {520, 150}, {32});
    // SystemDialog picks its buttons by index, so this order must stay. The outer two span -252 to
    // -12 and 12 to 252; the single one covers -140 to 140 and would overlap both.
    dialog.Select_List = {
        &ui::CreateButton(runtime, "Btn_Action", panel, {-132, kButtonRow}, {240, 96}, kActionStyle, "確定"),
        &ui::CreateButton(runtime, "Btn_Single", panel, {0, kButtonRow}, {280, 96}, kActionStyle, "確定"),
        &ui::CreateButton(runtime, "Btn_Close", panel, {132, kButtonRow}, {240, 96}, kCloseStyle, "取消"),
    };
    for (auto* button : dialog.Select_List) button->gameObject().SetActive(false);
    dialog.Mask = &mask;
    dialog.Dialog = &panel;
    dialog.Popup_Effect = &panel.AddComponent<PopupEffect>();
    return dialog;
}

}  // namespace game
