/*
 * Show switches the object on with a full countdown; Update takes off the frame time and switches
 * the object off at zero.
 */
#include "game/ui/Toast.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"

namespace game {

void Toast::Show(const std::string& message) {
    if (Message_Txt) Message_Txt->text = message;
    left_ = ShowSeconds;
    gameObject().SetActive(true);
}

void Toast::Update() {
    left_ -= runtime().time().deltaTime();
    if (left_ <= 0) gameObject().SetActive(false);
}

}  // namespace game
