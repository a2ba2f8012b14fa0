// The parts of the "Main" scene, each built by its own function below the scene's canvas (canvas
// units, origin at the parent's centre, y up).
#pragma once

#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "game/settings/GameSettings.h"

namespace engine {
class Text;
}

namespace game {

// The bubble of the first-time hints and of the share notice.
inline constexpr const char* kBubblePicture = "Image/UI/hint_bubble";

class AdsBtnGroup;
class GamePlay;
class NumPool;
class ProgressBarControl;
class RabbitManager;

struct StatusPanel {
    ProgressBarControl& bar;
    engine::Text& nextLine;  // what comes next
};
// The status panel at the top: chapter caption, XP bar (with DataDisplay on the panel) and the
// line that says what comes next.
StatusPanel BuildStatusPanel(engine::Runtime& runtime, engine::GameObject& canvas);
// The pictures the status panel draws first: its panel and the stored chapter's bar skin.
std::vector<engine::Runtime::ScenePicture> StatusPanelPictures(engine::Runtime& runtime);

struct BoostButtons {
    engine::GameObject& group;  // AD_BtnGroup, holding the AdsBtnGroup
    AdsBtnGroup& display;
};
// The auto and turbo buttons with the turbo pips; their presses go to `play`.
BoostButtons BuildBoostButtons(engine::Runtime& runtime, engine::GameObject& canvas, GamePlay& play);
// The boost buttons' and the pips' pictures.
std::vector<engine::Runtime::ScenePicture> BoostButtonPictures(engine::Runtime& runtime);

// The continue button (hidden) in the boost buttons' place; its press requests the next episode.
engine::GameObject& BuildContinueButton(engine::Runtime& runtime, engine::GameObject& canvas, GamePlay& play);

// The pool of floating gain numbers and its template.
NumPool& BuildNumPool(engine::Runtime& runtime, engine::GameObject& canvas);

// The pet living in its area, with the take-photo button, the action buttons and the flash.
RabbitManager& BuildPetArea(engine::Runtime& runtime, engine::GameObject& canvas, engine::GameObject& rabbitArea);
// The pictures the pet's area draws first: the buttons and the frames of the pet's first animation
// (the sick one once the stored story has made the pet sick).
std::vector<engine::Runtime::ScenePicture> PetAreaPictures(engine::Runtime& runtime);

// The first-time hints over the pet's area: how to tap, then how to take photos.
void BuildHints(engine::Runtime& runtime, engine::GameObject& area, GamePlay& play, engine::Button& photoButton);
// The hints' bubble while a hint is still to be shown in this round.
std::vector<engine::Runtime::ScenePicture> HintPictures(engine::Runtime& runtime);

// Where the pages go: their buttons, the pages' parent (over the play area), the object hidden while
// a page is open and the one hidden with the banner.
struct PageParents {
    engine::GameObject& buttons;
    engine::GameObject& pages;
    engine::GameObject& player;
    engine::GameObject& banner;
};
// The page buttons, the diary, album and settings pages with their mask and detail views, and the
// debug console.
void BuildPages(engine::Runtime& runtime, const PageParents& parents, const GameSettings& settings);
// The page buttons' pictures.
std::vector<engine::Runtime::ScenePicture> PageButtonPictures(engine::Runtime& runtime);

class SettingRows;
// The settings page's tapping rows (hold-to-tap, tap sound, popping numbers, vibration) and the
// statistics button with its page, over the settings panel.
void AddTapRows(engine::Runtime& runtime, SettingRows& rows, engine::GameObject& settingPanel);

}  // namespace game
