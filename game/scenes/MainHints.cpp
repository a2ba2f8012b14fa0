// The main scene's first-time hints, in the pet's area (canvas units, origin at the area's
// centre, y up), one at a time:
//   Hint_Tap    (-10, 150)  over the pet, between the action buttons and the take-photo
//                           button, until the player's first ten taps
//   Hint_Photo  (20, 200)   beside the take-photo button the first time it shows, until a
//                           photo is taken or it has shown for six seconds
#include <memory>

#include "engine/ui/Button.h"
#include "game/play/FirstTimeHint.h"
#include "game/play/GamePlay.h"
#include "game/progress/StoreKeys.h"
#include "game/scenes/MainSceneParts.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;
namespace keys = store_keys;

constexpr int kTapsToLearn = 10;
constexpr float kPhotoHintSeconds = 6;
constexpr Vec2 kTapHintSize{460, 120};

engine::GameObject& Bubble(engine::Runtime& runtime, engine::GameObject& area, const std::string& name, Vec2 position,
                           Vec2 size, const std::string& text) {
    auto& bubble = ui::CreateUiObject(runtime, name, area, position, size);
    ui::AddSkinnedImage(bubble, kBubblePicture, ui::kPaper).raycastTarget = false;
    ui::CreateText(runtime, name + "_Text", bubble, {0, 0}, size - Vec2{40, 20}, {28, ui::kInk}, text);
    bubble.SetActive(false);
    return bubble;
}

}  // namespace

std::vector<engine::Runtime::ScenePicture> HintPictures(engine::Runtime& runtime) {
    engine::IPrefs& prefs = runtime.prefs();
    if (prefs.GetInt(keys::kTapHintShown) == 1 && prefs.GetInt(keys::kPhotoHintShown) == 1) return {};
    return LoadScenePictures(runtime, {{kBubblePicture, kTapHintSize}});  // the tap hint comes first
}

void BuildHints(engine::Runtime& runtime, engine::GameObject& area, GamePlay& play, engine::Button& photoButton) {
    auto& tap = runtime.CreateObject("Hint_Tap_Control").AddComponent<FirstTimeHint>();
    tap.Key = keys::kTapHintShown;
    tap.Bubble = &Bubble(runtime, area, "Hint_Tap", {-10, 150}, kTapHintSize,
                         "點一下畫面，累積經驗值\n長按連點可在「設定」開啟");
    tap.DoneWhen = [&runtime, &play, taps = 0]() mutable {
        if (play.isActiveAndEnabled() && play.IsClick)
            for (const engine::Touch& touch : runtime.input().touches) taps += touch.began ? 1 : 0;
        return taps >= kTapsToLearn;
    };

    auto& photo = runtime.CreateObject("Hint_Photo_Control").AddComponent<FirstTimeHint>();
    photo.Key = keys::kPhotoHintShown;
    photo.Bubble = &Bubble(runtime, area, "Hint_Photo", {20, 200}, {380, 96}, "幫兔子拍照，收集動作相簿");
    auto photoTaken = std::make_shared<bool>(false);
    photoButton.onClick.AddSceneListener([photoTaken] { *photoTaken = true; });
    auto& button = photoButton.gameObject();
    photo.ShowWhen = [&tap, &button] { return tap.IsDone() && button.activeInHierarchy(); };
    photo.DoneWhen = [&runtime, &photo, photoTaken, shown = 0.0f]() mutable {
        if (photo.Bubble->activeSelf()) shown += runtime.time().deltaTime();
        return *photoTaken || shown >= kPhotoHintSeconds;
    };
}

}  // namespace game
