/*
 * Finds the shared objects, enables the fade once loading is over, and picks the scene that
 * follows the title. Start applies the play-again look and launches the first wait. Detection
 * writes the target into the fade manager's SceneName before it starts NextScene, so the fade-out
 * runs with the target already chosen. Both coroutines wait on the same loading condition,
 * ManagersLoaded.
 */
#include "game/flow/LogoManager.h"

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/SceneNames.h"
#include "game/audio/AudioControl.h"
#include "game/audio/BGMControl.h"
#include "game/audio/SoundNames.h"
#include "game/flow/FadeManager.h"
#include "game/progress/LocalDataManager.h"
#include "game/progress/SingletonObject.h"
#include "game/story/StoryManager.h"

namespace game {

void LogoManager::Start() {
    Singleton_Object = runtime().FindObjectOfType<SingletonObject>();
    BGM_Control = runtime().FindObjectOfType<BGMControl>();
    SE_Control = runtime().FindObjectOfType<AudioControl>();
    // The wipe comes before the end mark is read, so the look chosen below follows the store as it
    // is after the wipe.
    if (IsDeleted) runtime().prefs().DeleteAll();
    if (runtime().prefs().GetInt(kAllEndKey) == 1) {
        if (Rabbit_Btn) Rabbit_Btn->gameObject().SetActive(true);
        if (Player_Btn) {
            if (auto* image = Player_Btn->gameObject().GetComponent<engine::Image>()) image->sprite = AgainPlayBtn_Img;
            Player_Btn->transform().localPosition = kAgainPlayPosition;
        }
    }
    StartCoroutine(FadeIn());
}

// Depends on the object found in Start; without it the result stays false and both coroutines keep
// waiting.
bool LogoManager::ManagersLoaded() const { return Singleton_Object && Singleton_Object->IsLoadOver(); }

engine::Task LogoManager::FadeIn() {
    co_await engine::WaitUntil{[this] { return ManagersLoaded(); }};
    if (Fade_Manager) Fade_Manager->SetEnabled(true);
}

void LogoManager::Detection() {
    if (SE_Control) SE_Control->PlayAudio(sounds::kStart);
    if (LocalData_Manager && Fade_Manager) {
        switch (LocalData_Manager->Player_Data.FirstStatus) {
            case 2: Fade_Manager->SceneName = kMainScene; break;
            case 1:
                if (Story_Manager) Story_Manager->SetCurrentStory(0, true);
                Fade_Manager->SceneName = kStoryScene;
                break;
            case 0:
                if (BGM_Control) BGM_Control->SetBGM(sounds::kNamingTrack);
                Fade_Manager->SceneName = kNameScene;
                break;
            // Another status leaves SceneName as it was, and the fade-out still follows.
            default: break;
        }
    }
    if (Img) Img->sprite = startImg;
    StartCoroutine(NextScene());
}

engine::Task LogoManager::NextScene() {
    co_await engine::WaitUntil{[this] { return ManagersLoaded(); }};
    co_await engine::WaitForSeconds{0.25f};
    FadeOut();
}

void LogoManager::FadeOut() {
    if (Fade_Manager) Fade_Manager->FadeOut();
}

}  // namespace game
