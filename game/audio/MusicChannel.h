// One music output: a cache of the tracks of "Audio/BGM/" loaded so far, the fade states stepped
// once per frame while the component is enabled, and the mute switch kept in "BGM_Stuats".
// The main channel and the second channel differ in their fade rate and in what the end of a
// fade-out does.
#pragma once

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "game/progress/StoreKeys.h"

namespace engine {
class AudioSource;
}

namespace game {

class MusicChannel : public engine::Component {
public:
    static constexpr const char* kFolder = "Audio/BGM/";
    static constexpr const char* kStatusKey = store_keys::kMusicMuted;
    // Values of FadeStatus.
    static constexpr int kIdle = 0;
    static constexpr int kSwitching = 1;  // out, install TempClip, then in
    static constexpr int kFadingIn = 2;
    static constexpr int kFadingOut = 3;  // out, then stopped

    // 0 = music audible, 1 = muted.
    int Status = 0;

    // _bool true = audible.
    virtual void MuteSetting(bool _bool);
    // Applies the stored mute state; any stored value other than 0 counts as muted.
    void GetBGMstuats();

    int fadeStatus() const { return FadeStatus; }

protected:
    explicit MusicChannel(float rate) : rate_(rate) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    // Runs on every step of a fade-out once the output has stopped.
    virtual void OnFadedOut() {}

    // The cached track of that name, else the one loaded from "Audio/BGM/" (and cached); logs
    // "找不到背景音樂：" when there is none.
    engine::AudioClipPtr GetClip(const std::string& _str);
    // The output's clip bears this name (playing or not).
    bool IsCurrent(const std::string& _str) const;
    // Calls off a pending switch or fade-out of the current track: it fades back in from the
    // volume reached, starting again if it had already stopped.
    void FadeBackIn();

    std::vector<engine::AudioClipPtr> BGM_Library;
    engine::AudioSource* Audio_Source = nullptr;
    engine::AudioClipPtr TempClip;
    int FadeStatus = kIdle;

private:
    float rate_;  // volume per second
};

}  // namespace game
