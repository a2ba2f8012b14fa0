/*
 * Shows one tile's picture in a framed view and a full-size view, and offers to replay its
 * episode. ShowInfo fills both images from the tile and remembers the episode found for the tile's
 * index; Replay later uses that remembered value. The full-size view swaps places with the banner:
 * opening it hides the ads, closing it brings them back.
 */
#include "game/album/PictureInfo.h"

#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "game/LogItems.h"
#include "game/ads/AdManager.h"
#include "game/album/PictureClass.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/story/StoryManager.h"

namespace game {

void PictureInfo::PlaySound(const char* name) {
    if (SE_Control) SE_Control->PlayAudio(name);
}

void PictureInfo::ShowInfo(PictureClass* _data) {
    if (!SE_Control) SE_Control = runtime().FindObjectOfType<AudioControl>();
    PlaySound(sounds::kButton);
    // Without tile data or an image the picture is null and both sizes are 0, so the view opens
    // empty in the narrow frame.
    engine::SpritePtr picture = _data && _data->Img ? _data->Img->sprite : nullptr;
    const int width = picture ? picture->width : 0;
    const int height = picture ? picture->height : 0;
    if (Img) {
        Img->sprite = picture;
        // A picture 640 wide gets a 480 by 676 frame; one of 639 or 641 gets 380 by 676.
        Img->transform().size = {width == kWideWidth ? 480.0f : 380.0f, 676.0f};
    }
    runtime().log().Debug(log_items::kPictureShownSize, width, height);
    if (Big_Img) {
        Big_Img->sprite = picture;
        Big_Img->SetNativeSize();
    }
    const auto* story = runtime().FindObjectOfType<StoryManager>();
    // Looked up anew at each opening, so an episode from the picture shown before cannot linger.
    replayEpisode_ = story && Picture_Titles && _data ? story->FirstEpisodeShowing(*Picture_Titles, _data->Index)
                                                      : std::nullopt;
    if (Replay_Btn) Replay_Btn->SetActive(replayEpisode_.has_value());
    gameObject().SetActive(true);
}

void PictureInfo::Replay() {
    auto* story = runtime().FindObjectOfType<StoryManager>();
    if (!story || !replayEpisode_) return;
    PlaySound(sounds::kStart);
    story->ReplayStory(*replayEpisode_, runtime().activeSceneName());
}

void PictureInfo::Close() {
    gameObject().SetActive(false);
    PlaySound(sounds::kClose);
}

void PictureInfo::ShowBigImg() {
    if (BigImg_Obj) BigImg_Obj->SetActive(true);
    if (AdManager* ads = AdManager::instance(runtime())) ads->HideBanner();
    if (AdsObj) AdsObj->SetActive(false);
    PlaySound(sounds::kButton);
}

void PictureInfo::CloseBigImg() {
    if (BigImg_Obj) BigImg_Obj->SetActive(false);
    if (AdManager* ads = AdManager::instance(runtime())) ads->ShowBanner();
    if (AdsObj) AdsObj->SetActive(true);
    PlaySound(sounds::kClose);
}

}  // namespace game
