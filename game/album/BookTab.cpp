#include "game/album/BookTab.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void BookTab::Update() {
    if (Book && Img) Img->sprite = Book->activeSelf() ? Chosen : NotChosen;
}

}  // namespace game
