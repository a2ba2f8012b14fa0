// One hopping egg of the intro: a hop is an up leg to y 13 and a down leg back to y 0, each
// 1 / speed seconds; the final jump stays at the top. Enabled only while it moves.
#pragma once

#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

namespace game {

class eggcontrol;

class logo_egg : public engine::Component {
public:
    static constexpr float kHopHeight = 13;

    engine::Image* img = nullptr;
    std::vector<engine::SpritePtr> egg_img;
    float speed = 5;

    void setEgg(int _index);
    void up();
    void down();
    void end_up();

protected:
    void Update() override;

private:
    friend class eggcontrol;
    engine::Task Delayup();
    void StartLeg(float fromY, float toY);

    engine::Vec2 startpos;
    engine::Vec2 endpos;
    float timer = 0;
    bool isdown = false;
    bool isend = false;
};

}  // namespace game
