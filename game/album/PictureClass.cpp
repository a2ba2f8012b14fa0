#include "game/album/PictureClass.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void PictureClass::Show(engine::SpritePtr sprite, int index, bool open) {
    Img = gameObject().GetComponent<engine::Image>();
    Btn = gameObject().GetComponent<engine::Button>();
    Index = index;
    if (Img) Img->sprite = std::move(sprite);
    if (Btn) Btn->interactable = open;
}

void PictureClass::SetData(engine::SpritePtr _Img, int _Index, bool _IsOpen) { Show(std::move(_Img), _Index, _IsOpen); }

void PictureClass::SetData(engine::SpritePtr _Img, const std::string& _Title, const std::string& _Info,
                           const std::string& _Anim, int _Index, bool _IsOpen) {
    Show(std::move(_Img), _Index, _IsOpen);
    if (Img) Img->SetNativeSize();
    info = _Info;
    AnimName = _Anim;
    Title = _Title;
}

}  // namespace game
