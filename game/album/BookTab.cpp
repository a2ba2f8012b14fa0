/*
 * Checks the book's panel every frame, so code that opens or closes a book need not tell its tab.
 */
#include "game/album/BookTab.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiKit.h"

namespace game {

void BookTab::Update() {
    if (!Book) return;
    const bool chosen = Book->activeSelf();
    if (Img) Img->sprite = chosen ? Chosen : NotChosen;
    if (Label) Label->color = chosen ? ui::kOnRose : ui::kInk;
}

}  // namespace game
