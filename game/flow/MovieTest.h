// The behaviour of one clip of the ending's timeline: when its clip begins it hands its picture
// and caption to the scene's FadeImgAnim (resolved by name when the timeline starts).
#pragma once

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Math.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace game {

class FadeImgAnim;

class MovieTest : public engine::PlayableBehaviour {
public:
    std::string FadeImg_Anim;
    FadeImgAnim* _fadeImg_Anim = nullptr;
    std::string Info_str;
    float str_timer = 0;
    float str_speed = 0.25f;
    float str_Delay = 0;
    engine::Color str_color = engine::Color::White();
    std::vector<engine::SpritePtr> Img_Arr;
    int Index = 0;
    engine::SpritePtr Next_Img;  // the picture of the clip after this one, decoded ahead while this one shows
    std::string Next_Scene;      // the last clip's: the scene after the ending, its first pictures decoded ahead

    void OnGraphStart(const engine::ExposedReferences& resolver) override;
    void OnBehaviourPlay() override;
};

}  // namespace game
