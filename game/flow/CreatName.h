// The naming screen: both names must be at least one character long; confirmed names are saved
// exactly as the inputs show them, with first status 1, and the screen fades into the prologue.
#pragma once

#include "engine/Component.h"
#include "game/progress/PlayerData.h"

namespace engine {
class Text;
}

namespace game {

class AudioControl;
class FadeManager;
class LocalDataManager;
class SystemDialog;

class CreatName : public engine::Component {
public:
    static constexpr const char* kTooShortMessage = "不可低於一個字元";
    static constexpr int kNameCharacterLimit = game::kNameCharacterLimit;

    engine::Text* Name_Txt = nullptr;
    engine::Text* PetName_Txt = nullptr;
    FadeManager* Fade_Manager = nullptr;

    void Determine();
    void CloseDialog();

protected:
    void Start() override;

private:
    LocalDataManager* LocalData_Manager = nullptr;
    SystemDialog* System_Dialog = nullptr;
    AudioControl* SE_Control = nullptr;
};

}  // namespace game
