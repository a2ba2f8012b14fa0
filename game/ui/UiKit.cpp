/*
 * Each widget starts as an object from CreateUiObject, placed and sized under its parent, and then
 * gets its components. A button is a skinned image, a button component and a child text; a boxed
 * text goes through CreateText first and takes the rest of its box's layout afterwards.
 */
#include "game/ui/UiKit.h"

#include "engine/ui/RectMask.h"

namespace game::ui {

engine::GameObject& CreateUiObject(engine::Runtime& runtime, std::string name, engine::GameObject& parent,
                                   engine::Vec2 position, engine::Vec2 size) {
    auto& object = runtime.CreateObject(std::move(name), &parent);
    object.transform().localPosition = position;
    object.transform().size = size;
    return object;
}

engine::ScrollView& CreateScrollList(engine::Runtime& runtime, std::string viewName, std::string rowsName,
                                     engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size) {
    auto& view = CreateUiObject(runtime, std::move(viewName), parent, position, size);
    view.AddComponent<engine::RectMask>();
    view.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    auto& list = view.AddComponent<engine::ScrollView>();
    // The origin is the view's centre, so half the height is its top edge: 200 for a view 400
    // high. The content starts with no height of its own.
    list.SetContent(CreateUiObject(runtime, std::move(rowsName), view, {0, size.y / 2}, {size.x, 0}));
    return list;
}

engine::Image& AddSkinnedImage(engine::GameObject& object, std::string_view spritePath, engine::Color fallback) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = object.runtime().resources().LoadSprite(spritePath);
    // The choice is made once, here: a sprite assigned later has to set the colour to white
    // itself, or it keeps the fallback.
    image.color = image.sprite ? engine::Color::White() : fallback;
    return image;
}

engine::Text& CreateText(engine::Runtime& runtime, std::string name, engine::GameObject& parent, engine::Vec2 position,
                         engine::Vec2 size, const TextStyle& style, std::string text) {
    auto& widget = CreateUiObject(runtime, std::move(name), parent, position, size).AddComponent<engine::Text>();
    widget.fontSize = style.fontSize;
    widget.color = style.color;
    widget.alignment = style.alignment;
    widget.text = std::move(text);
    return widget;
}

engine::Text& CreateTextInBox(engine::Runtime& runtime, std::string name, engine::GameObject& parent,
                              const TextBox& box, TextStyle style, std::string text) {
    // The style is this function's own copy, so the caller's is left alone.
    style.fontSize = box.fontSize;
    auto& created = CreateText(runtime, std::move(name), parent, box.position, box.size, style, std::move(text));
    created.lineSpacing = box.lineSpacing;
    created.maxLines = box.maxLines;
    // With minFontSize 0 the text keeps its one size and its default minimum; with fontSize 32 and
    // minFontSize 20 it may shrink to 20.
    created.resizeTextForBestFit = box.minFontSize > 0;
    if (created.resizeTextForBestFit) created.resizeTextMinSize = box.minFontSize;
    return created;
}

engine::Button& CreateButton(engine::Runtime& runtime, std::string name, engine::GameObject& parent,
                             engine::Vec2 position, engine::Vec2 size, const ButtonStyle& style, std::string label) {
    // The name is copied, not moved, because the label's name is made from it below: "Btn_Close"
    // gives "Btn_Close_Label".
    auto& object = CreateUiObject(runtime, name, parent, position, size);
    AddSkinnedImage(object, style.sprite, style.fallback);
    auto& button = object.AddComponent<engine::Button>();
    CreateText(runtime, name + "_Label", object, {0, 0}, size, style.label, std::move(label));
    return button;
}

}  // namespace game::ui
