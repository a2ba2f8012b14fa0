// A vertical list that scrolls inside its object's rectangle: `content` (a child, laid out from its
// top edge down) moves with a drag of the pointer that started on the view or its rows and with
// the mouse wheel over it, kept within the content. A drag lets go of the button it started on, so dragging
// over a row never presses it. Pair it with a RectMask on the same object.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

class ScrollView : public Component {
public:
    // Pointer travel, in canvas units, after which a press becomes a drag.
    static constexpr float kDragThreshold = 12;
    // Canvas units one wheel notch scrolls.
    static constexpr float kWheelStep = 96;

    float contentHeight = 0;

    // The scrolled child; where it stands now is its place at offset 0.
    void SetContent(GameObject& content);
    GameObject* content() const { return content_; }

    // How far the content is scrolled down from its top, 0..MaxOffset().
    float offset() const { return offset_; }
    float MaxOffset() const;
    void SetOffset(float offset);
    // Scrolls as little as needed to show the object, one of the content's.
    void Reveal(const GameObject& object);

    void Update() override;

private:
    Rect ViewRect() const;
    GameObject* content_ = nullptr;
    // The object is the view or one of its rows (a press on it may become a drag).
    bool IsMine(const GameObject* object) const;

    float offset_ = 0;
    float restY_ = 0;  // the content's local y at offset 0
    bool tracking_ = false;
    bool dragging_ = false;
    Vec2 pressPoint_;
    float pressOffset_ = 0;
};

// Scrolls the list the object is in, if any, to show it (as a player would before pressing it).
void ScrollIntoView(const GameObject& object);

}  // namespace engine
