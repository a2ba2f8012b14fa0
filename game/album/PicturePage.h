// The album page: the story book (story pictures, eight pages) and the animation book (the pet's
// eight animations, two pages), six tiles a page; locked entries show the locked thumbnail and
// cannot be pressed. Pages turn with the arrows or a horizontal swipe of more than one world unit.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/input/SwipeDetector.h"
#include "game/album/PageClass.h"
#include "game/album/PictureData.h"
#include "game/album/PictureTitle.h"

namespace engine {
class GameObject;
class Text;
}

namespace game {

class AnimInfo;
class AudioControl;
class PictureClass;
class PictureInfo;

class PicturePage : public PageClass {
public:
    static constexpr int kTilesPerPage = 6;
    static constexpr int kStoryPages = 8;  // at most
    static constexpr int kAnimPages = 2;
    static constexpr float kSwipeWorldUnits = 1.0f;

    std::array<engine::GameObject*, 2> PicBook_Arr{};
    std::optional<engine::TextAsset> StoryPictureListJson;
    std::vector<PictureTitle> StoryPictureTitle_list;
    std::vector<engine::SpritePtr> StoryPicture_List;
    std::vector<PictureData> StoryPictureData_List;
    std::vector<PictureClass*> StoryPictureObj_List;
    PictureInfo* StoryPicture_Info = nullptr;
    std::optional<engine::TextAsset> AnimPictureListJson;
    std::vector<PictureTitle> AnimPictureTitle_list;
    std::vector<engine::SpritePtr> AnimPicture_List;
    std::vector<PictureData> AnimPictureData_List;
    std::vector<PictureClass*> AnimPictureObj_List;
    AnimInfo* Anim_Info = nullptr;
    engine::SpritePtr UnLock_Img;       // a locked story picture, in the shape of its slot
    engine::SpritePtr UnLock_Anim_Img;  // a locked animation, likewise
    engine::Text* Index_txt_A = nullptr;
    engine::Text* Index_txt_B = nullptr;

    void Init() override;
    // The album's panel and the story book's first page, decoded ahead before the album opens.
    void DecodeAhead() override;
    void ChangeBook(int _index);
    void Next();
    void Previous();
    void SetData();
    void StoryPictureListDisplay();
    void AnimListDisplay();

    int currentPage() const { return Index; }
    int book() const { return currentBook; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    template <class Show, class Hidden>
    void FillTiles(const std::vector<PictureClass*>& tiles, size_t entries, Show show, Hidden hidden);
    void RefreshAnimStatus();
    void Redraw();
    // The story book has as many pages as its list fills (six tiles a page, never an empty page).
    int StoryPages() const;
    int LastPage() const { return currentBook == 0 ? StoryPages() - 1 : kAnimPages - 1; }
    // Asks for the pictures of the next and the previous page to be decoded ahead.
    void DecodeNeighbourPages();
    // Asks for the unlocked pictures of a page of a book to be decoded ahead, at the size its
    // tiles draw them.
    void DecodePage(int book, int page);
    void DecodeAtTileSize(int book, const engine::SpritePtr& picture);
    void PlaySound(const char* name);

    bool IsSetData = false;
    int currentBook = 0;
    int Index = 0;
    AudioControl* SE_control = nullptr;
    engine::SwipeDetector swipe;
};

}  // namespace game
