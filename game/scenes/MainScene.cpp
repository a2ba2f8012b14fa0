// Layout on the 720 x 1280 canvas (origin at the centre, y up; rectangles as centre and size):
//   StatusPanel   (0, 490)  680 x 270   chapter caption, XP bar with its text and full-bar marker,
//                                       the line that says what comes next
//   AD_BtnGroup   (0, 250)  720 x 200   Auto_btn, turbo pips, Turbo_btn; ContinueBtn in its place
//   RabbitArea    (0, -150) 720 x 560   the pet (BuildPetArea); Target, where gains appear, in it
//   PageBtns      (0, -480) 720 x 120   the page buttons (BuildPages)
//   BannerSpace   (0, -590) 720 x 100   kept clear for the ad banner
//   Pages         (0, 50)   720 x 1180  the full-screen pages (BuildPages), above the play area and
//                                       below the banner space
// The system dialog sits above everything on its own canvas; the screen fader (fading in from
// black as the scene starts) above that.
#include "game/scenes/MainScene.h"

#include <tuple>

#include "engine/CanvasSize.h"
#include "game/play/AdsBtnGroup.h"
#include "game/play/GamePlay.h"
#include "game/pet/RabbitManager.h"
#include "game/play/MainBGMControl.h"
#include "game/play/TapOptions.h"
#include "game/scenes/MainSceneParts.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/SystemDialogBuilder.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr Vec2 kScreen = engine::kCanvasSize;
constexpr engine::Color kWall{0.86f, 0.94f, 0.9f, 1};
constexpr engine::Color kFloor{0.98f, 0.85f, 0.78f, 1};
constexpr engine::Color kSkirting{0.91f, 0.74f, 0.66f, 1};
constexpr Vec2 kTargetPosition{0, -230};

engine::GameObject& BuildRoom(engine::Runtime& runtime) {
    auto& canvas = BuildCameraAndCanvas(runtime, kWall).canvas;
    // The room behind the play area: wall (the camera's colour), skirting and floor.
    for (auto [name, y, height, color] : {std::tuple{"Floor", -300.0f, 680.0f, kFloor},
                                          std::tuple{"Skirting", 40.0f, 12.0f, kSkirting}}) {
        auto& image = ui::CreateUiObject(runtime, name, canvas, {0, y}, {kScreen.x, height}).AddComponent<engine::Image>();
        image.color = color;
        image.raycastTarget = false;
    }
    return canvas;
}

engine::GameObject& EmptyParent(engine::Runtime& runtime, const char* name, engine::GameObject& canvas, Vec2 position,
                                Vec2 size) {
    return ui::CreateUiObject(runtime, name, canvas, position, size);
}

}  // namespace

std::vector<engine::Runtime::ScenePicture> MainScenePictures(engine::Runtime& runtime) {
    std::vector<engine::Runtime::ScenePicture> pictures;
    for (auto part : {StatusPanelPictures, BoostButtonPictures, PageButtonPictures, PetAreaPictures, HintPictures}) {
        std::vector<engine::Runtime::ScenePicture> more = part(runtime);
        pictures.insert(pictures.end(), more.begin(), more.end());
    }
    return pictures;
}

void BuildMainScene(engine::Runtime& runtime, const GameSettings& settings) {
    engine::Runtime::BuildScope scope(runtime);
    auto& canvas = BuildRoom(runtime);

    auto& play = runtime.CreateObject("GamePlay").AddComponent<GamePlay>();
    // On an object of its own: the play object follows the pet's area, which a page hides.
    play.Tap_Options = &runtime.CreateObject("TapOptions").AddComponent<TapOptions>();
    auto status = BuildStatusPanel(runtime, canvas);
    play.ProgressBar_Control = &status.bar;
    play.Next_txt = &status.nextLine;
    auto boosts = BuildBoostButtons(runtime, canvas, play);
    play.AD_BtnGroup = &boosts.group;
    play.AdsBtn_Group = &boosts.display;
    play.ContinueBtn = &BuildContinueButton(runtime, canvas, play);

    auto& rabbitArea = EmptyParent(runtime, "RabbitArea", canvas, {0, -150}, {kScreen.x, 560});
    play.Target = &EmptyParent(runtime, "Target", rabbitArea, kTargetPosition - Vec2{0, -150}, {0, 0});
    auto& pageButtons = EmptyParent(runtime, "PageBtns", canvas, {0, -480}, {kScreen.x, 120});
    auto& bannerSpace = EmptyParent(runtime, "BannerSpace", canvas, {0, -590}, {kScreen.x, 100});
    play.Num_Pool = &BuildNumPool(runtime, canvas);
    auto& pages = EmptyParent(runtime, "Pages", canvas, {0, 50}, {kScreen.x, 1180});
    auto& rabbit = BuildPetArea(runtime, canvas, rabbitArea);
    BuildHints(runtime, rabbitArea, play, *rabbit.TakePhoto_Btn);
    BuildPages(runtime, {pageButtons, pages, rabbitArea, bannerSpace}, settings);

    auto& dialog = BuildSystemDialog(runtime, canvas);
    runtime.CreateObject("MainBGMControl").AddComponent<MainBGMControl>().System_Dialog = &dialog;
    BuildFader(runtime, true);
}

}  // namespace game
