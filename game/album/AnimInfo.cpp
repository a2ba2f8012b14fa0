/*
 * Fills the detail panel from the chosen picture, shows it and triggers that picture's animation.
 */
#include "game/album/AnimInfo.h"

#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/album/PictureClass.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"

namespace game {

void AnimInfo::ShowAnimInfo(PictureClass* _data) {
    if (!SE_Control) SE_Control = runtime().FindObjectOfType<AudioControl>();
    if (SE_Control) SE_Control->PlayAudio(sounds::kButton);
    // Without data the button sound has already played, but the panel stays as it was.
    if (!_data) return;
    if (Title_txt) Title_txt->text = _data->Title;
    if (Info_txt) Info_txt->text = _data->info;
    gameObject().SetActive(true);
    if (Anim) Anim->SetTrigger(_data->AnimName);
}

void AnimInfo::Close() {
    gameObject().SetActive(false);
    // Silent if no audio control was set or found by ShowAnimInfo.
    if (SE_Control) SE_Control->PlayAudio(sounds::kClose);
}

}  // namespace game
