// The chapter's XP bar: fill, the XP/total text, the bar skin chosen by the chapter's episode count
// and the full-bar marker that pops in once the bar is full.
#pragma once

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ProgressBarControl : public engine::Component {
public:
    // The marker grows by this many times its full size per second.
    static constexpr float kMarkerGrowRate = 5;

    engine::Slider* Bar = nullptr;
    std::vector<engine::SpritePtr> Background_Arr;
    std::vector<engine::SpritePtr> Mask_Arr;
    std::vector<engine::SpritePtr> OutLine_Arr;
    engine::Text* txt = nullptr;
    engine::Image* Bg = nullptr;
    engine::Image* Mask = nullptr;
    engine::Image* OutLine = nullptr;
    engine::GameObject* Fill_Area = nullptr;
    // Laid out at scale 0, so it shows nothing until it has popped in.
    engine::GameObject* OverPoint = nullptr;

    // Text _valueA/_valueB, fill _valueA / _valueB; a full bar shows the marker (never hides it).
    void SetValue(float _valueA, float _valueB);
    // The skin of a chapter with _index episodes.
    void SetProgresBar(int _index);
    // Which entry of the skin arrays that skin is.
    static int SkinOf(int _index);

    // A number as the bar prints it: the general form with up to seven significant digits.
    static std::string FormatNumber(float _value);

protected:
    // The marker grows from its full-size picture in the frame the bar fills: it is decoded ahead.
    void Start() override;
    void Update() override;

private:
    float timer = 0;
};

}  // namespace game
