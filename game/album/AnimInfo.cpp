#include "game/album/AnimInfo.h"

#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/album/PictureClass.h"
#include "game/audio/AudioControl.h"

namespace game {

void AnimInfo::ShowAnimInfo(PictureClass* _Data) {
    if (!SE_Control) SE_Control = runtime().FindObjectOfType<AudioControl>();
    if (SE_Control) SE_Control->PlayAudio("se_button");
    if (!_Data) return;
    if (Title_txt) Title_txt->text = _Data->Title;
    if (Info_txt) Info_txt->text = _Data->info;
    gameObject().SetActive(true);
    if (Anim) Anim->SetTrigger(_Data->AnimName);
}

void AnimInfo::Close() {
    gameObject().SetActive(false);
    if (SE_Control) SE_Control->PlayAudio("se_close");
}

}  // namespace game
