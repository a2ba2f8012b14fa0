// The story picture's detail view: the picture in a frame sized for its format, and a full-size
// view that hides the banner while it is open.
#pragma once

#include "engine/Component.h"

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

    void ShowInfo(PictureClass* _Data);
    void Close();
    void ShowBigImg();
    void CloseBigImg();
    // The share buttons of the view do nothing.
    void ShareToFB() {}
    void ShareTweet() {}

private:
    void PlaySound(const char* name);

    AudioControl* SE_Control = nullptr;
};

}  // namespace game
