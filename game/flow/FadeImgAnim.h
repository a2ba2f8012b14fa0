// The ending's picture and caption animator: the previous picture (upper layer) fades off the new
// one over 1 s; the caption waits Delay seconds, is typed one character per str_Speed seconds (at
// most one per frame, "^" a line break), stays str_liveTime seconds and fades out over 1 s.
#pragma once

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class FadeImgAnim : public engine::Component {
public:
    engine::SpriteRenderer* Img_A = nullptr;
    engine::SpriteRenderer* Img_B = nullptr;
    engine::TextMesh* Txt = nullptr;
    std::string Target_Str;
    std::string Current_Str;
    float str_timer = 0;
    float Delay = 0;
    float Delay_Timer = 0;
    float str_liveTimer = 0;
    float str_liveTime = 0;
    float str_Speed = 0.25f;
    int str_Index = 0;
    float ColorTimer = 0;

    void FadeImage(engine::SpritePtr _img);
    void FadeStr(const std::string& _target, float _liveTime, engine::Color _strcolor, float _strspeed, float _delay);
    // Asks for a picture that comes soon to be decoded ahead.
    void DecodeAhead(const engine::SpritePtr& _img);

protected:
    void Update() override;

private:
    void StepPicture(float delta);
    void StepCaption(float delta);
    void ShowCaption();

    float timer = 0;
    float speed = 1.0f;
    std::vector<char32_t> targetChars_;  // Target_Str, one entry per character
};

}  // namespace game
