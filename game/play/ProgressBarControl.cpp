/*
 * Shows progress as a label and a fill, and brings up a marker once the bar is full. SetValue
 * updates both and activates OverPoint; from then on Update grows that marker to full size.
 * SetProgresBar separately picks the bar's sprites, using SkinOf to turn its index into a position
 * in the sprite arrays.
 */
#include "game/play/ProgressBarControl.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr engine::Vec2 kFiveEpisodeFillPosition{-30, 14};

// Entry `skin` of a sprite array; an error line and no sprite when the array is short.
engine::SpritePtr SkinSprite(const std::vector<engine::SpritePtr>& sprites, int skin, const char* array,
                             engine::Log& log) {
    // The sign is tested before the cast, which would turn a negative skin into a huge index.
    if (skin >= 0 && static_cast<size_t>(skin) < sprites.size()) return sprites[static_cast<size_t>(skin)];
    log.Error(std::string("ProgressBarControl: ") + array + " has no skin " + std::to_string(skin));
    return nullptr;
}

}  // namespace

// Gives up to seven significant digits without trailing zeros: 50 reads "50", and 1234567890 reads
// "1.234568E+09".
std::string ProgressBarControl::FormatNumber(float _value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(_value));
    std::string text = buffer;
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

void ProgressBarControl::SetValue(float _valueA, float _valueB) {
    if (txt) txt->text = FormatNumber(_valueA) + "/" + FormatNumber(_valueB);
    float fill = _valueA / _valueB;
    if (Bar) Bar->SetValue(fill);
    if (fill >= 1 && OverPoint) OverPoint->SetActive(true);
}

// Indexes 1, 5 and 6 map to skins 0, 1 and 2. Other values pass through unchanged, and SkinSprite
// reports those that an array does not hold.
int ProgressBarControl::SkinOf(int _index) {
    switch (_index) {
        case 6: return 2;
        case 5: return 1;
        case 1: return 0;
        default: return _index;
    }
}

void ProgressBarControl::SetProgresBar(int _index) {
    const int skin = SkinOf(_index);
    if (_index == 5 && Fill_Area) Fill_Area->transform().localPosition = kFiveEpisodeFillPosition;
    auto& log = runtime().log();
    if (Bg) Bg->sprite = SkinSprite(Background_Arr, skin, "Background_Arr", log);
    if (Mask) Mask->sprite = SkinSprite(Mask_Arr, skin, "Mask_Arr", log);
    if (OutLine) OutLine->sprite = SkinSprite(OutLine_Arr, skin, "OutLine_Arr", log);
}

void ProgressBarControl::Start() {
    // Asks for the marker's picture to be decoded before SetValue first needs to show it.
    if (auto* marker = OverPoint ? OverPoint->GetComponent<engine::Image>() : nullptr) runtime().resources().DecodeAhead(marker->sprite);
}

void ProgressBarControl::Update() {
    if (!OverPoint || !OverPoint->activeSelf()) return;
    // Advances only while the marker is active, so growth waits until it appears; the cap below
    // then holds it at full size.
    timer += kMarkerGrowRate * runtime().time().deltaTime();
    float scale = std::min(timer, 1.0f);
    OverPoint->transform().localScale = {scale, scale};
}

}  // namespace game
