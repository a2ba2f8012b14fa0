// One floating gain number: "+" and the gain, rising one unit from where it starts and fading out
// within a second; then its component disables itself and it is idle for reuse.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Text;
}

namespace game {

class Num : public engine::Component {
public:
    static constexpr float kSeconds = 1;
    static constexpr engine::Vec2 kRise{0, 1};

    engine::Text* Txt = nullptr;
    engine::Vec2 StartPos;
    engine::Vec2 EndPos;

    // Starts the number at the world position _pos and enables it.
    void SetValue(int _value, engine::Vec2 _pos);
    // Seconds since it started.
    float elapsed() const { return timer; }

protected:
    void Update() override;

private:
    void SetAlpha(float alpha);

    float timer = 0;
};

}  // namespace game
