/*
 * Builds the title screen and wires its buttons to LogoManager and the replay list. The persistent
 * root is found or built first, because the manager takes its LocalDataManager and StoryManager
 * from there, and the replay list uses the same StoryManager. The canvas is then filled in order
 * with background, logo, buttons, replay list and system dialog, and the fader follows on its own
 * canvas. TitleScenePictures stands apart: it lists the pictures the title will draw first, chosen
 * by the look it is going to have.
 */
#include "game/scenes/TitleScene.h"

#include "engine/CanvasSize.h"
#include "game/SceneNames.h"
#include "game/audio/AudioControl.h"
#include "game/flow/FadeManager.h"
#include "game/flow/LogoManager.h"
#include "game/progress/LocalDataManager.h"
#include "game/progress/SingletonObject.h"
#include "game/scenes/PersistentRoot.h"
#include "game/scenes/SceneKit.h"
#include "game/story/ReplayList.h"
#include "game/story/StoryManager.h"
#include "game/ui/SystemDialogBuilder.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr const char* kLogoPicture = "Image/Title/title_logo";
constexpr const char* kLogoStartedPicture = "Image/Title/title_logo_start";
constexpr const char* kStartPicture = "Image/Title/btn_start";
constexpr const char* kAgainPicture = "Image/Title/btn_again";
constexpr const char* kRabbitPicture = "Image/Title/btn_rabbit";

constexpr engine::Color kSky{0.80f, 0.89f, 0.96f, 1};
constexpr Vec2 kLogoPosition{0, 380};
constexpr Vec2 kLogoSize{640, 340};
// The start button stands in the middle until the play-again look moves it aside.
constexpr Vec2 kStartPosition{0, -71};
constexpr Vec2 kButtonSize{200, 120};
constexpr Vec2 kRabbitPosition{230, -71};  // 30 from the screen's edge
// On the 720 by 1280 canvas this leaves 30 units at each side and 50 above and below.
constexpr Vec2 kReplayPanelSize{660, 1180};
constexpr Vec2 kReplayListSize{580, 960};

// The root already alive when the title loads again without the ending having removed it.
SingletonObject* LiveRoot(engine::Runtime& runtime) {
    // Objects already marked destroyed are passed over, so the title does not take its managers
    // from a root that is going away. The first live match is used.
    for (const auto& object : runtime.objects())
        if (object->isPersistent() && !object->isDestroyed())
            if (auto* root = object->GetComponent<SingletonObject>()) return root;
    return nullptr;
}

engine::Button& BuildPictureButton(engine::Runtime& runtime, const char* name, engine::GameObject& canvas,
                                   Vec2 position, const char* sprite) {
    auto& object = ui::CreateUiObject(runtime, name, canvas, position, kButtonSize);
    ui::AddSkinnedImage(object, sprite, ui::kRose);
    return object.AddComponent<engine::Button>();
}

// The list of episodes to play again, over the whole title; hidden until the rabbit is pressed.
ReplayList& BuildReplayList(engine::Runtime& runtime, engine::GameObject& canvas, StoryManager* story) {
    auto& panel = ui::CreateUiObject(runtime, "ReplayList", canvas, {0, 0}, kReplayPanelSize);
    ui::AddSkinnedImage(panel, "Image/UI/panel", ui::kPaper);
    auto& replays = panel.AddComponent<ReplayList>();
    replays.Story_Manager = story;
    replays.ReturnScene = kTitleScene;
    ui::CreateText(runtime, "ReplayList_Title", panel, {0, 530}, {400, 70}, {40, ui::kInk}, "回顧故事");
    ui::CreateButton(runtime, "ReplayList_Close", panel, {270, 530}, {88, 88}, {"Image/UI/btn_close", ui::kRose, {}}, "")
        .onClick.AddSceneListener([&replays] { replays.Close(); });
    // The list spans y 440 to -520: below the close button, whose lower edge is at 486, and inside
    // the panel, which ends at -590.
    auto& list = ui::CreateScrollList(runtime, "ReplayList_View", "ReplayList_Rows", panel, {0, -40}, kReplayListSize);
    replays.List = &list;
    replays.Rows = list.content();
    panel.SetActive(false);
    return replays;
}

}  // namespace

// Works from the saved flag and the active scene, not from title objects, because the title may
// not be built yet. Either a flag of 1 or an active ending scene is enough to choose the
// play-again pictures; otherwise the start button's picture is listed instead.
std::vector<engine::Runtime::ScenePicture> TitleScenePictures(engine::Runtime& runtime) {
    // The look of a finished game (LogoManager::Start) shows play-again and the rabbit; the
    // ending leads to it.
    if (runtime.prefs().GetInt(LogoManager::kAllEndKey) == 1 || runtime.activeSceneName() == kEndScene)
        return LoadScenePictures(runtime, {kTitleBackgroundPicture, kLogoPicture, kAgainPicture, kRabbitPicture, kLogoStartedPicture});
    return LoadScenePictures(runtime, {kTitleBackgroundPicture, kLogoPicture, kStartPicture, kLogoStartedPicture});
}

void BuildTitleScene(engine::Runtime& runtime, const GameSettings& settings) {
    engine::Runtime::BuildScope scope(runtime);
    SingletonObject* root = LiveRoot(runtime);
    // Built only when none is alive, so coming back to the title does not add a second root beside
    // the first.
    if (!root) root = &BuildPersistentRoot(runtime, settings);

    auto [camera, canvas] = BuildCameraAndCanvas(runtime, kSky);
    ui::AddSkinnedImage(ui::CreateUiObject(runtime, "Background", canvas, {0, 0}, engine::kCanvasSize), kTitleBackgroundPicture, kSky)
        .raycastTarget = false;

    auto& manager = runtime.CreateObject("LogoManager").AddComponent<LogoManager>();
    manager.IsDeleted = settings.Get<bool>("LogoManager", "IsDeleted", false, runtime.log());
    manager.LocalData_Manager = root->gameObject().GetComponentInChildren<LocalDataManager>();
    // Has to be set before BuildReplayList below, which is handed this pointer's value at the time
    // of the call.
    manager.Story_Manager = root->gameObject().GetComponentInChildren<StoryManager>();

    auto& logo = ui::AddSkinnedImage(ui::CreateUiObject(runtime, "Img", canvas, kLogoPosition, kLogoSize),
                                     kLogoPicture, ui::kPaper);
    logo.raycastTarget = false;
    manager.Img = &logo;
    // These two looks are not on any object yet, so they are loaded here and given to the manager
    // as sprites.
    manager.startImg = runtime.resources().LoadSprite(kLogoStartedPicture);
    manager.AgainPlayBtn_Img = runtime.resources().LoadSprite(kAgainPicture);

    manager.Player_Btn = &BuildPictureButton(runtime, "Player_Btn", canvas, kStartPosition, kStartPicture);
    // The captured reference names the component itself, not a local copy, so the handler can
    // still use it after this function returns.
    manager.Player_Btn->onClick.AddSceneListener([&manager] { manager.Detection(); });
    manager.Rabbit_Btn = &BuildPictureButton(runtime, "Rabbit_Btn", canvas, kRabbitPosition, kRabbitPicture);
    // The rabbit of a finished game opens the episodes to play again.
    auto& replays = BuildReplayList(runtime, canvas, manager.Story_Manager);
    manager.Rabbit_Btn->onClick.AddSceneListener([&replays] { replays.Open(); });
    // Hidden to begin with, so the rabbit shows only once the look of a finished game brings it
    // up.
    manager.Rabbit_Btn->gameObject().SetActive(false);

    BuildSystemDialog(runtime, canvas);  // notices that waited for a scene with a dialog (an import's outcome)
    // Passing false leaves the black mask over the title until the fader is first enabled.
    manager.Fade_Manager = &BuildFader(runtime, false);
}

}  // namespace game
