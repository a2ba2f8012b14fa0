// The intro: nine eggs hop in a wave, one every 0.05 s or more, twice with a 0.4 s pause; then
// the first egg jumps up and stays, the other images fade out and the logo fades in.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace game {

class logo_egg;
class logo_fade;

class eggcontrol : public engine::Component {
public:
    static constexpr int kEggsPerWave = 9;

    std::vector<logo_egg*> egg_list;
    std::vector<logo_fade*> fade_list;
    logo_fade* logo = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Task egg_fadeout();

    int Index = 0;
    int num = 0;
    float timer = 0;
    float num_timer = 0;
};

}  // namespace game
