// The title screen of the "Logo" scene: waits for the persistent managers before fading in, shows
// the play-again look once the game has been played to the end, and routes the start action by
// the record's first status (0 naming, 1 the prologue, 2 the main scene).
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "game/progress/StoreKeys.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class AudioControl;
class BGMControl;
class FadeManager;
class LocalDataManager;
class SingletonObject;
class StoryManager;

class LogoManager : public engine::Component {
public:
    static constexpr const char* kAllEndKey = store_keys::kAllEnd;
    static constexpr engine::Vec2 kAgainPlayPosition{-230, -71};  // 30 from the screen's edge

    FadeManager* Fade_Manager = nullptr;
    LocalDataManager* LocalData_Manager = nullptr;
    StoryManager* Story_Manager = nullptr;
    engine::Button* Player_Btn = nullptr;
    engine::Button* Rabbit_Btn = nullptr;
    engine::Image* Img = nullptr;
    engine::SpritePtr startImg;
    engine::SpritePtr AgainPlayBtn_Img;
    bool IsDeleted = false;

    void Detection();
    void FadeOut();

protected:
    void Start() override;

private:
    engine::Task FadeIn();
    engine::Task NextScene();
    bool ManagersLoaded() const;

    SingletonObject* Singleton_Object = nullptr;
    BGMControl* BGM_Control = nullptr;
    AudioControl* SE_Control = nullptr;
};

}  // namespace game
