// A picture stretched over the rectangle, or a plain tinted rectangle without one. Filled images
// show a part of the picture, as a progress bar does. A negative x scale mirrors the picture. A
// frame, when it has a width, is drawn over the picture's edges, inside them, so a picture stands
// apart from whatever surrounds it.
#pragma once

#include "engine/Assets.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, FilledHorizontal, FilledVertical };

    SpritePtr sprite;
    Type type = Type::Simple;
    float fillAmount = 1;  // 0..1, from the left or the bottom
    bool preserveAspect = false;
    float frameWidth = 0;  // canvas units
    Color frameColor = Color::Black();

    // Sets the transform's size to the sprite's pixel size.
    void SetNativeSize();
    // Where the image draws `picture` (its sprite, or another it may show), in canvas units: its
    // rectangle, fitted to the picture's shape with preserveAspect.
    Rect DrawnRect(const View& view, const Sprite* picture) const;
    void Draw(DrawContext& context) override;

private:
    void DrawFrame(DrawContext& context, Rect drawn) const;
};

}  // namespace engine
