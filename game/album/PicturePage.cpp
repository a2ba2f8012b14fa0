/*
 * Runs the two-book album: loads the entries once, draws six tiles for the current page and turns
 * pages by call or swipe. Title lists and stored unlocks become PictureData entries, which
 * FillTiles maps onto the tiles from Index. Index and currentBook are shared by drawing, turning
 * and decoding, so they are set before those run. Each drawn page is followed by requests to
 * decode its neighbours. DecodeAhead may run before the first opening, when the entries do not
 * exist yet.
 */
#include "game/album/PicturePage.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/LogItems.h"
#include "game/album/PictureClass.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/pet/AnimationNames.h"
#include "game/progress/LocalDataManager.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/ShownPictures.h"

namespace game {

void PicturePage::Init() {
    if (!LocalData_Manager) {
        LocalData_Manager = runtime().FindObjectOfType<LocalDataManager>();
        SE_control = runtime().FindObjectOfType<AudioControl>();
    }
    // Story unlocks change only in the story scene; photos are taken in this one.
    if (IsSetData) RefreshAnimStatus();
    else SetData();
    StoryPictureListDisplay();
    gameObject().SetActive(true);
    // Every opening starts at the story book's first page, whatever was showing at the last close.
    ChangeBook(0);
}

// Must run once only, since it appends to the lists; IsSetData guards that. An entry's position in
// the story list forms its unlock key, so reordering the file would move unlocks to other
// pictures.
void PicturePage::SetData() {
    IsSetData = true;
    engine::Runtime& rt = runtime();
    if (StoryPictureListJson) StoryPictureTitle_list = ReadPictureTitles(*StoryPictureListJson, rt.log());
    for (size_t i = 0; i < StoryPictureTitle_list.size(); ++i) {
        engine::SpritePtr picture = rt.resources().LoadSprite("Image/Picture/" + StoryPictureTitle_list[i].title);
        StoryPicture_List.push_back(picture);
        StoryPictureData_List.push_back({rt.prefs().GetInt(store_keys::PictureStatusKey(i)), picture, "", ""});
    }
    if (AnimPictureListJson) AnimPictureTitle_list = ReadPictureTitles(*AnimPictureListJson, rt.log());
    // A short list is reported but not fatal: the loop below still makes an entry for each
    // animation name, with empty title and text where the list has ended.
    if (AnimPictureTitle_list.size() < kAnimationNames.size())
        rt.log().Error(log_items::kAnimationListShort,
                       AnimPictureListJson ? AnimPictureListJson->name : std::string("animation list"),
                       AnimPictureTitle_list.size(), kAnimationNames.size());
    for (size_t i = 0; i < kAnimationNames.size(); ++i) {
        engine::SpritePtr picture = rt.resources().LoadSprite("Image/Anim/" + kAnimationNames[i]);
        AnimPicture_List.push_back(picture);
        PictureData entry{0, picture, "", ""};
        if (i < AnimPictureTitle_list.size()) {
            entry.Title = AnimPictureTitle_list[i].title;
            entry.info = AnimPictureTitle_list[i].info;
        }
        AnimPictureData_List.push_back(std::move(entry));
    }
    RefreshAnimStatus();
}

// An animation past the end of the title list stays locked whatever the store holds. The stored
// unlock is keyed by the animation's name, not by its position.
void PicturePage::RefreshAnimStatus() {
    for (size_t i = 0; i < AnimPictureData_List.size(); ++i)
        AnimPictureData_List[i].Status =
            i < AnimPictureTitle_list.size() ? runtime().prefs().GetInt(kAnimationNames[i]) : 0;
}

// Tile t of the current page shows entry Index * 6 + t through `show`; tiles past the last entry
// are hidden, after `hidden` is told their entry.
template <class Show, class Hidden>
void PicturePage::FillTiles(const std::vector<PictureClass*>& tiles, size_t entries, Show show, Hidden hidden) {
    for (size_t t = 0; t < tiles.size(); ++t) {
        // On page Index 2, tile 3 stands for entry 2 * 6 + 3 = 15; with 14 entries it is hidden.
        const size_t k = static_cast<size_t>(Index * kTilesPerPage) + t;
        if (k < entries) {
            show(*tiles[t], k);
        } else {
            hidden(k);
        }
        tiles[t]->gameObject().SetActive(k < entries);
    }
}

void PicturePage::StoryPictureListDisplay() {
    FillTiles(
        StoryPictureObj_List, StoryPictureData_List.size(),
        [this](PictureClass& tile, size_t k) {
            const PictureData& entry = StoryPictureData_List[k];
            // Only a status of exactly 1 unlocks. A locked tile still gets its index, but SetData
            // makes its button unpressable.
            if (entry.Status == 1) tile.SetData(entry.Img, static_cast<int>(k), true);
            else tile.SetData(UnLock_Img, static_cast<int>(k), false);
        },
        [this](size_t k) { runtime().log().Debug(log_items::kAlbumPageIndex, k); });
    if (Index_txt_A) Index_txt_A->text = std::to_string(Index + 1) + "/" + std::to_string(StoryPages());
}

void PicturePage::AnimListDisplay() {
    FillTiles(
        AnimPictureObj_List, AnimPictureData_List.size(),
        [this](PictureClass& tile, size_t k) {
            const PictureData& entry = AnimPictureData_List[k];
            if (entry.Status == 1)
                tile.SetData(entry.Img, entry.Title, entry.info, kAnimationNames[k], static_cast<int>(k), true);
            else
                tile.SetData(UnLock_Anim_Img, "", "", "", static_cast<int>(k), false);
        },
        [](size_t) {});
    if (Index_txt_B) Index_txt_B->text = std::to_string(Index + 1) + "/2";
}

int PicturePage::StoryPages() const {
    // Division rounded up: 13 entries give 18 / 6 = 3 pages. An empty list gives 0, raised to 1 so
    // the counter reads 1/1, and 49 entries give 9, cut to 8.
    const int filled = static_cast<int>((StoryPictureData_List.size() + kTilesPerPage - 1) / kTilesPerPage);
    return std::clamp(filled, 1, kStoryPages);
}

// Index 0 picks the story book and any other value the animation book. Index is reset before
// drawing, which reads it, and currentBook is set before the neighbour decoding, which takes its
// last page from it.
void PicturePage::ChangeBook(int _index) {
    Index = 0;
    const bool story = _index == 0;
    if (PicBook_Arr[0]) PicBook_Arr[0]->SetActive(story);
    if (PicBook_Arr[1]) PicBook_Arr[1]->SetActive(!story);
    if (story) StoryPictureListDisplay();
    else AnimListDisplay();
    currentBook = story ? 0 : 1;
    DecodeNeighbourPages();
    PlaySound(sounds::kButton);
}

void PicturePage::Redraw() {
    if (currentBook == 0) StoryPictureListDisplay();
    else AnimListDisplay();
    DecodeNeighbourPages();
}

void PicturePage::DecodeAhead() {
    std::vector<const engine::GameObject*> tiles;
    for (const auto* list : {&StoryPictureObj_List, &AnimPictureObj_List})
        for (const PictureClass* tile : *list) tiles.push_back(&tile->gameObject());
    ui::DecodeAheadShownPictures(gameObject(), tiles);
    // Once the entries are loaded they already hold the pictures and unlocks, so the file need not
    // be read again.
    if (IsSetData) {
        DecodePage(0, 0);
        return;
    }
    // The album reads its lists for good, and reports their faults, when it first opens.
    if (!StoryPictureListJson) return;
    engine::Runtime& rt = runtime();
    engine::Log unreported;
    // A temporary read that leaves the member lists untouched, so SetData can still fill them from
    // empty. It looks only at the first six titles and uses the same unlock keys as SetData.
    const std::vector<PictureTitle> titles = ReadPictureTitles(*StoryPictureListJson, unreported);
    for (size_t k = 0; k < std::min(titles.size(), static_cast<size_t>(kTilesPerPage)); ++k)
        if (rt.prefs().GetInt(store_keys::PictureStatusKey(k)) == 1)
            DecodeAtTileSize(0, rt.resources().LoadSprite("Image/Picture/" + titles[k].title));
}

void PicturePage::DecodeNeighbourPages() {
    // On the first page Index - 1 is -1, and on the last page Index + 1 exceeds LastPage; both are
    // skipped.
    for (int page : {Index + 1, Index - 1})
        if (page >= 0 && page <= LastPage()) DecodePage(currentBook, page);
}

void PicturePage::DecodePage(int book, int page) {
    const auto& entries = book == 0 ? StoryPictureData_List : AnimPictureData_List;
    // With 8 entries, page 1 covers entries 6 and 7: the end is the smaller of 8 and 12.
    for (size_t k = static_cast<size_t>(page * kTilesPerPage);
         k < std::min(entries.size(), static_cast<size_t>((page + 1) * kTilesPerPage)); ++k)
        if (entries[k].Status == 1) DecodeAtTileSize(book, entries[k].Img);
}

void PicturePage::DecodeAtTileSize(int book, const engine::SpritePtr& picture) {
    // Animation tiles take their picture's own size.
    const auto& tiles = StoryPictureObj_List;
    // The first story tile stands for all of them when measuring. For the animation book, or
    // without story tiles, size keeps its default.
    const auto* image = book == 0 && !tiles.empty() ? tiles.front()->gameObject().GetComponent<engine::Image>() : nullptr;
    engine::Vec2 size;
    if (image) {
        engine::Rect drawn = image->DrawnRect(engine::View::Of(runtime()), picture.get());
        size = {drawn.w, drawn.h};
    }
    runtime().resources().DecodeAhead(picture, size);
}

void PicturePage::Next() {
    // At the last page nothing is redrawn and no sound plays.
    if (Index >= LastPage()) return;
    ++Index;
    Redraw();
    PlaySound(sounds::kNext);
}

void PicturePage::Previous() {
    if (Index <= 0) return;
    --Index;
    Redraw();
    PlaySound(sounds::kNext);
}

void PicturePage::Update() {
    // The swipe distance is set in world units and turned into pixels each frame, so it follows
    // the current view scale.
    const float threshold = kSwipeWorldUnits * engine::View::Of(runtime()).pixelsPerUnit();
    if (auto direction = swipe.Update(runtime().input(), threshold)) {
        if (*direction == engine::SwipeDirection::Left) Next();
        else Previous();
    }
}

// Drops a drag still under way when the page is hidden, so it cannot turn a page at the next
// opening.
void PicturePage::OnDisable() { swipe.Reset(); }

void PicturePage::PlaySound(const char* name) {
    if (SE_control) SE_control->PlayAudio(name);
}

}  // namespace game
