// Small builders for the game's UI objects, in canvas units (origin at the parent's centre, y up).
// A skinned image shows its sprite from the content pack, or a plain rectangle of the fallback
// colour while the sprite is missing.
#pragma once

#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/TextBox.h"

namespace game::ui {

inline constexpr engine::Color kInk{0.36f, 0.25f, 0.22f, 1};
inline constexpr engine::Color kPaper{1.0f, 0.96f, 0.9f, 1};
inline constexpr engine::Color kRose{0.93f, 0.52f, 0.58f, 1};
inline constexpr engine::Color kStone{0.82f, 0.79f, 0.76f, 1};
// Darker inks for small text on faded controls and for secondary text on paper.
inline constexpr engine::Color kInkDark{0.2f, 0.12f, 0.1f, 1};
inline constexpr engine::Color kInkSoft{0.5f, 0.4f, 0.36f, 1};
// A rose dark enough to carry white text, and that text.
inline constexpr engine::Color kRoseDeep{0.7f, 0.27f, 0.38f, 1};
inline constexpr engine::Color kOnRose{1, 1, 1, 1};
// Round icon buttons with their touch margin: the picture fills the pressable square.
inline constexpr float kIconButtonSide = 96;

engine::GameObject& CreateUiObject(engine::Runtime& runtime, std::string name, engine::GameObject& parent,
                                   engine::Vec2 position, engine::Vec2 size);

engine::Image& AddSkinnedImage(engine::GameObject& object, std::string_view spritePath, engine::Color fallback);

// A list that scrolls inside a view of that size: the view cuts away what lies outside it, an
// invisible surface lets a drag that starts between the rows scroll too, and the rows hang from
// the view's top edge in an object of their own (the scroll view's content).
engine::ScrollView& CreateScrollList(engine::Runtime& runtime, std::string viewName, std::string rowsName,
                                     engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size);

struct TextStyle {
    float fontSize = 32;
    engine::Color color = kInk;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
};

engine::Text& CreateText(engine::Runtime& runtime, std::string name, engine::GameObject& parent, engine::Vec2 position,
                         engine::Vec2 size, const TextStyle& style, std::string text = "");

// A text laid out in a shared box; the box's font size replaces the style's.
engine::Text& CreateTextInBox(engine::Runtime& runtime, std::string name, engine::GameObject& parent,
                              const TextBox& box, TextStyle style, std::string text = "");

struct ButtonStyle {
    std::string_view sprite;
    engine::Color fallback;
    TextStyle label;
};

// The main action button ("Image/UI/btn_primary") with its label.
inline constexpr std::string_view kPrimarySprite = "Image/UI/btn_primary";
inline ButtonStyle PrimaryButton(float labelSize) { return {kPrimarySprite, kRoseDeep, {labelSize, kOnRose}}; }

// A skinned button with a centred label below it.
engine::Button& CreateButton(engine::Runtime& runtime, std::string name, engine::GameObject& parent,
                             engine::Vec2 position, engine::Vec2 size, const ButtonStyle& style, std::string label);

}  // namespace game::ui
