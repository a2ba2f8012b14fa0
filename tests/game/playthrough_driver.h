// A player who goes through the whole game on the headless backend: the splash, the title, the
// naming (Chinese names unless told others), every story (tapping through the lines), the main scene (tapping,
// turbo boosts through rewarded videos, the continue button, any message box), the ending and the
// title after it. Step() looks at the active scene and does one thing a player would, so a run
// can start from any stored progress, as it does after a crash. It plays any backend whose app
// offers runtime(), Frame(), Tap(point), PressButton(object) and Type(text), as HeadlessApp does.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/Runtime.h"
#include "game/progress/LocalDataManager.h"
#include "game/ui/SystemDialog.h"

namespace playthrough {

inline constexpr const char* kPlayerName = "小明";
inline constexpr const char* kPetName = "小白";
inline constexpr const char* kCompletionNotice = "最終劇情相簿已解鎖。";

template <class App>
class Driver {
public:
    explicit Driver(App& app) : app_(app) {}

    // The names typed at the naming screen.
    std::string playerName = kPlayerName;
    std::string petName = kPetName;
    // Called with the scene name each time a new scene has become active.
    std::function<void(const std::string& scene)> onScene;
    int completionNotices = 0;  // times the completion notice came up
    int videosWatched = 0;      // rewarded videos closed after their reward

    void Step() {
        const std::string& scene = app_.runtime().activeSceneName();
        if (scene != lastScene_) {
            lastScene_ = scene;
            sceneFrames_ = 0;
            if (onScene) onScene(scene);
        }
        ++sceneFrames_;
        if (scene == "Logo") return Title();
        if (scene == "Name") return Naming();
        if (scene == "Story") return app_.Tap({360, 640});
        if (scene == "Main") return Main();
        app_.Frame();  // the splash and the ending play by themselves
    }

private:
    engine::GameObject* Visible(const std::string& name) {
        for (const auto& object : app_.runtime().objects())
            if (object->name == name && !object->isDestroyed() && object->activeInHierarchy()) return object.get();
        return nullptr;
    }
    bool Press(const std::string& name) {
        engine::GameObject* object = Visible(name);
        if (!object) return false;
        auto* button = object->GetComponent<engine::Button>();
        if (button && !button->interactable) return false;
        return app_.PressButton(*object);
    }

    void Title() {
        // Once it has faded in; a press every half second until the title moves on.
        if (sceneFrames_ % 30 == 0 && Press("Player_Btn")) return;
        app_.Frame();
    }

    void Naming() {
        for (const auto& [field, name] : {std::pair{"PlayerName_Input", &playerName}, {"PetName_Input", &petName}}) {
            engine::GameObject* object = Visible(field);
            auto* input = object ? object->GetComponent<engine::InputField>() : nullptr;
            if (input && input->text.empty() && Press(field)) {
                app_.Type(*name);
                app_.Frame();
                return;
            }
        }
        if (sceneFrames_ % 30 == 0 && Press("Confirm_Btn")) return;
        app_.Frame();
    }

    void Main() {
        if (Visible("AdOverlay")) {
            // The video runs its seconds; closing it before the reward would grant nothing.
            if (++videoFrames_ > kVideoFrames && Press("AdClose")) {
                videoFrames_ = 0;
                ++videosWatched;
            } else {
                app_.Frame();
            }
            return;
        }
        auto* dialog = app_.runtime().template FindObjectOfType<game::SystemDialog>();
        const bool open = dialog && dialog->Mask && dialog->Mask->activeInHierarchy();
        const bool notice = open && dialog->Info_Txt && dialog->Info_Txt->text == kCompletionNotice;
        if (notice && !noticeOpen_) ++completionNotices;
        noticeOpen_ = notice;
        if (open) {
            if (Press("Btn_Action") || Press("Btn_Single")) return;
            app_.Frame();  // still popping up
            return;
        }
        if (Press("ContinueBtn")) return;
        auto* data = app_.runtime().template FindObjectOfType<game::LocalDataManager>();
        if (data && data->Player_Data.Level < 5 && sceneFrames_ % 60 == 0 && Press("Turbo_btn")) return;
        app_.Tap({200, 800});  // the floor: no button there
    }

    static constexpr int kVideoFrames = 6 * 60;

    App& app_;
    std::string lastScene_;
    int sceneFrames_ = 0;
    int videoFrames_ = 0;
    bool noticeOpen_ = false;
};

}  // namespace playthrough
