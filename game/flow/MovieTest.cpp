#include "game/flow/MovieTest.h"

#include "engine/Runtime.h"
#include "game/flow/FadeImgAnim.h"

namespace game {

void MovieTest::OnGraphStart(const engine::ExposedReferences& resolver) {
    _fadeImg_Anim = resolver.Resolve<FadeImgAnim>(FadeImg_Anim);
}

void MovieTest::OnBehaviourPlay() {
    // An index outside the pictures is a content error: the clip changes nothing.
    if (!_fadeImg_Anim || Index < 0 || static_cast<size_t>(Index) >= Img_Arr.size()) return;
    _fadeImg_Anim->FadeImage(Img_Arr[static_cast<size_t>(Index)]);
    _fadeImg_Anim->FadeStr(Info_str, str_timer, str_color, str_speed, str_Delay);
    _fadeImg_Anim->DecodeAhead(Next_Img);
    if (!Next_Scene.empty()) _fadeImg_Anim->runtime().DecodeSceneAhead(Next_Scene);
}

}  // namespace game
