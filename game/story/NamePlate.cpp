#include "game/story/NamePlate.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void NamePlate::Update() {
    if (!Plate || !Name_Txt) return;
    const auto& name = Name_Txt->text;
    bool shown = std::any_of(name.begin(), name.end(), [](char c) { return c != ' '; });
    Plate->SetEnabled(shown);
}

}  // namespace game
