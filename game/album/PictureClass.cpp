/*
 * Fills one album tile. Both SetData forms go through Show, which finds the image and button on
 * the tile's own object and sets picture, frame and pressability.
 */
#include "game/album/PictureClass.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void PictureClass::Show(engine::SpritePtr sprite, int index, bool open) {
    Img = gameObject().GetComponent<engine::Image>();
    Btn = gameObject().GetComponent<engine::Button>();
    Index = index;
    if (Img) {
        Img->sprite = std::move(sprite);
        Img->frameWidth = open ? OpenFrameWidth : 0;
    }
    if (Btn) Btn->interactable = open;
}

void PictureClass::SetData(engine::SpritePtr _img, int _index, bool _isOpen) { Show(std::move(_img), _index, _isOpen); }

void PictureClass::SetData(engine::SpritePtr _img, const std::string& _title, const std::string& _info,
                           const std::string& _anim, int _index, bool _isOpen) {
    Show(std::move(_img), _index, _isOpen);
    // This has to follow Show, which both finds Img and gives it the sprite whose size is taken.
    if (Img) Img->SetNativeSize();
    info = _info;
    AnimName = _anim;
    Title = _title;
}

}  // namespace game
