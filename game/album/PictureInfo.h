// The story picture's detail view: the picture in a frame sized for its format, and a full-size
// view that hides the banner while it is open.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "game/album/PictureTitle.h"

namespace engine {
class GameObject;
class Image;
}

namespace game {

class AudioControl;
class PictureClass;

class PictureInfo : public engine::Component {
public:
    // Frame sizes: pictures exactly this many pixels wide get the wide frame.
    static constexpr int kWideWidth = 640;

    engine::Image* Img = nullptr;
    engine::GameObject* BigImg_Obj = nullptr;
    engine::Image* Big_Img = nullptr;
    engine::GameObject* AdsObj = nullptr;
    // The album's story picture list, and the button that plays again the episode that first
    // shows the picture (hidden when none does).
    const std::vector<PictureTitle>* Picture_Titles = nullptr;
    engine::GameObject* Replay_Btn = nullptr;

    void ShowInfo(PictureClass* _data);
    void Close();
    void ShowBigImg();
    void CloseBigImg();
    // Plays the picture's episode again from its first line, then comes back to this scene.
    void Replay();
    // The share buttons of the view do nothing.
    void ShareToFB() {}
    void ShareTweet() {}

private:
    void PlaySound(const char* name);

    AudioControl* SE_Control = nullptr;
    std::optional<int32_t> replayEpisode_;
};

}  // namespace game
