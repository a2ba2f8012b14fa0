/*
 * Checks the two typed names, then either shows a message or saves them and starts the fade to the
 * next scene. Start looks up the managers and gives the fader its target scene, which is why
 * Determine can call FadeOut without a name.
 */
#include "game/flow/CreatName.h"

#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "game/SceneNames.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/flow/FadeManager.h"
#include "game/progress/LocalDataManager.h"
#include "game/ui/SystemDialog.h"

namespace game {

void CreatName::Start() {
    LocalData_Manager = runtime().FindObjectOfType<LocalDataManager>();
    SE_Control = runtime().FindObjectOfType<AudioControl>();
    System_Dialog = runtime().FindObjectOfType<SystemDialog>();
    if (Fade_Manager) Fade_Manager->SceneName = kStoryScene;
}

void CreatName::Determine() {
    if (SE_Control) SE_Control->PlayAudio(sounds::kOk);
    // A missing text field is read as an empty name.
    const std::string name = Name_Txt ? Name_Txt->text : std::string();
    const std::string petName = PetName_Txt ? PetName_Txt->text : std::string();
    if (IsBlankName(name) || IsBlankName(petName)) {
        if (System_Dialog) System_Dialog->SetMessage("", kTooShortMessage, 1, [this] { CloseDialog(); });
        return;
    }
    // Without a data manager nothing could be saved, so the fade does not start and the player
    // stays on this screen.
    if (!LocalData_Manager) return;
    LocalData_Manager->SetName(name, petName);
    LocalData_Manager->SetFirstStatus(1);
    if (Fade_Manager) Fade_Manager->FadeOut();
}

void CreatName::CloseDialog() {
    if (System_Dialog) System_Dialog->Close();
}

}  // namespace game
