#include "game/album/PictureInfo.h"

#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "game/LogItems.h"
#include "game/ads/AdManager.h"
#include "game/album/PictureClass.h"
#include "game/audio/AudioControl.h"
#include "game/story/StoryManager.h"

namespace game {

void PictureInfo::PlaySound(const char* name) {
    if (SE_Control) SE_Control->PlayAudio(name);
}

void PictureInfo::ShowInfo(PictureClass* _Data) {
    if (!SE_Control) SE_Control = runtime().FindObjectOfType<AudioControl>();
    PlaySound("se_button");
    engine::SpritePtr picture = _Data && _Data->Img ? _Data->Img->sprite : nullptr;
    const int width = picture ? picture->width : 0;
    const int height = picture ? picture->height : 0;
    if (Img) {
        Img->sprite = picture;
        Img->transform().size = {width == kWideWidth ? 480.0f : 380.0f, 676.0f};
    }
    runtime().log().Debug(log_items::kPictureShownSize, width, height);
    if (Big_Img) {
        Big_Img->sprite = picture;
        Big_Img->SetNativeSize();
    }
    const auto* story = runtime().FindObjectOfType<StoryManager>();
    replayEpisode_ = story && Picture_Titles && _Data ? story->FirstEpisodeShowing(*Picture_Titles, _Data->Index)
                                                      : std::nullopt;
    if (Replay_Btn) Replay_Btn->SetActive(replayEpisode_.has_value());
    gameObject().SetActive(true);
}

void PictureInfo::Replay() {
    auto* story = runtime().FindObjectOfType<StoryManager>();
    if (!story || !replayEpisode_) return;
    PlaySound("se_start");
    story->ReplayStory(*replayEpisode_, runtime().activeSceneName());
}

void PictureInfo::Close() {
    gameObject().SetActive(false);
    PlaySound("se_close");
}

void PictureInfo::ShowBigImg() {
    if (BigImg_Obj) BigImg_Obj->SetActive(true);
    if (AdManager* ads = AdManager::instance(runtime())) ads->HideBanner();
    if (AdsObj) AdsObj->SetActive(false);
    PlaySound("se_button");
}

void PictureInfo::CloseBigImg() {
    if (BigImg_Obj) BigImg_Obj->SetActive(false);
    if (AdManager* ads = AdManager::instance(runtime())) ads->ShowBanner();
    if (AdsObj) AdsObj->SetActive(true);
    PlaySound("se_close");
}

}  // namespace game
