// The settings page: music and sound switches (the players keep and store the state), the thanks
// panel and the two outside pages.
#pragma once

#include <array>
#include <string>

#include "engine/Event.h"
#include "game/album/PageClass.h"

namespace engine {
class Button;
class GameObject;
}

namespace game {

class AudioControl;
class BGMControl;

class SettingPage : public PageClass {
public:
    using Toggle = std::array<engine::Button*, 2>;  // [0] on, [1] off

    Toggle BGM_Toggle{};
    Toggle SE_Toggle{};
    engine::GameObject* ThanksPage = nullptr;
    // The game's page on the social network and on the TapTap store (settings of the build).
    std::string SocialPage;
    std::string StorePage;
    // Raised at every opening, after the switches are drawn, so the other rows show their state.
    engine::Event Opened;

    void Init() override;
    void SetToogleStatus(bool _status, const Toggle& _toogle);
    void SettingBGM(bool IsOpen);
    void SettingSE(bool IsOpen);
    void SettingBGM();
    void SettingSE();
    void ShowThanksPage();
    void CloseThanksPage();
    void LinkToFB();
    void LinkToTapTap();

private:
    void FindPlayers();
    void PlaySound(const char* name);

    BGMControl* BGM = nullptr;
    AudioControl* SE = nullptr;
};

}  // namespace game
