// The album page and its detail views (canvas units, origin at the parent's centre, y up):
//   PicturePage        640 x 960 panel: book tabs at y 400 (the shown book's drawn chosen), the book,
//                      arrows and page label at y -400
//     StoryBook        six 180 x 320 story tiles in two rows of three
//     AnimBook         six 200 x 200 animation tiles in two rows of three
//   PictureInfo        the picture framed at (0, 44), pressed to open BigImg_Obj (the whole screen), a
//                      hint below it and Replay_Btn inside the panel's bottom edge
//   AnimInfo           the display pet at (0, 170), its title and description below
#include "engine/CanvasSize.h"
#include "engine/anim/Animator.h"
#include "game/album/AlbumLayout.h"
#include "game/album/AnimInfo.h"
#include "game/album/BookTab.h"
#include "game/album/PictureClass.h"
#include "game/album/PictureInfo.h"
#include "game/album/PicturePage.h"
#include "game/scenes/MainPageKit.h"

namespace game {

namespace {

using engine::Vec2;
namespace kit = page_kit;

constexpr float kTileColumns[] = {-200, 0, 200};
constexpr float kStoryRows[] = {175, -165};
constexpr float kAnimRows[] = {150, -110};

const ui::ButtonStyle kTab{"Image/UI/tab_on", ui::kRoseDeep, {28, ui::kOnRose}};

// The album opens on its first book: the other's tab starts drawn not chosen, so its look is among
// the pictures asked for ahead of the album.
void AddTabLook(engine::Runtime& runtime, engine::Button& tab, engine::GameObject& book, bool openedOn) {
    auto& look = tab.gameObject().AddComponent<BookTab>();
    look.Book = &book;
    look.Img = tab.gameObject().GetComponent<engine::Image>();
    look.Chosen = runtime.resources().LoadSprite("Image/UI/tab_on");
    look.NotChosen = runtime.resources().LoadSprite("Image/UI/tab_off");
    if (look.Img) look.Img->sprite = openedOn ? look.Chosen : look.NotChosen;
    look.Label = tab.gameObject().GetComponentInChildren<engine::Text>();
}

std::optional<engine::TextAsset> LoadList(engine::Runtime& runtime, const GameSettings& settings, const char* key,
                                          const char* fallback) {
    const std::string path = settings.Get<std::string>("StoryManager", key, fallback, runtime.log());
    auto file = runtime.resources().LoadText(path);
    if (!file) runtime.log().Error(path + ": picture title list not found");
    return file;
}

// Pictures in the album are framed in ink, so their pale edges stand apart from the paper.
constexpr float kPictureFrame = 4;

// Six tiles in two rows; a press hands the tile to `open`. An open tile's picture gets `frame`.
std::vector<PictureClass*> BuildTiles(engine::Runtime& runtime, engine::GameObject& book, const char* prefix,
                                      const float (&rows)[2], Vec2 size, float frame,
                                      std::function<void(PictureClass*)> open) {
    std::vector<PictureClass*> tiles;
    for (int t = 0; t < PicturePage::kTilesPerPage; ++t) {
        auto& object = ui::CreateUiObject(runtime, prefix + std::to_string(t), book,
                                          {kTileColumns[t % 3], rows[t / 3]}, size);
        auto& image = object.AddComponent<engine::Image>();
        image.preserveAspect = true;
        image.frameColor = ui::kInk;
        auto& button = object.AddComponent<engine::Button>();
        auto& tile = object.AddComponent<PictureClass>();
        tile.Img = &image;
        tile.Btn = &button;
        tile.OpenFrameWidth = frame;
        button.onClick.AddSceneListener([open, &tile] { open(&tile); });
        tiles.push_back(&tile);
    }
    return tiles;
}

PictureInfo& BuildPictureInfo(engine::Runtime& runtime, engine::GameObject& pages, engine::GameObject& banner) {
    auto& panel = kit::Panel(runtime, "PictureInfo", pages);
    auto* info = &panel.AddComponent<PictureInfo>();
    kit::CloseButton(runtime, panel, [info] { info->Close(); });
    auto& frame = ui::CreateUiObject(runtime, "Img", panel, {0, 44}, {380, 676});
    info->Img = &frame.AddComponent<engine::Image>();
    info->Img->preserveAspect = true;
    info->Img->frameWidth = kPictureFrame;
    info->Img->frameColor = ui::kInk;
    frame.AddComponent<engine::Button>().onClick.AddSceneListener([info] { info->ShowBigImg(); });
    ui::CreateText(runtime, "PictureInfo_Hint", panel, {0, -318}, {520, 40}, {26, ui::kInk}, "點圖片看大圖");
    info->Replay_Btn = &kit::Button(runtime, "Replay_Btn", panel, {0, -396}, {400, 88}, kit::kPrimary, "回顧這段故事",
                                    [info] { info->Replay(); })
                            .gameObject();
    info->Replay_Btn->SetActive(false);

    // The full-size view covers the whole screen, the banner's place included.
    const Vec2 toScreenCentre = Vec2{0, 0} - pages.transform().localPosition;
    auto& big = ui::CreateUiObject(runtime, "BigImg_Obj", pages, toScreenCentre, engine::kCanvasSize);
    big.AddComponent<engine::Image>().color = engine::Color::Black();
    big.AddComponent<engine::Button>().onClick.AddSceneListener([info] { info->CloseBigImg(); });
    auto& bigImage = ui::CreateUiObject(runtime, "Big_Img", big, {0, 0}, engine::kCanvasSize).AddComponent<engine::Image>();
    bigImage.raycastTarget = false;
    big.SetActive(false);
    info->BigImg_Obj = &big;
    info->Big_Img = &bigImage;
    info->AdsObj = &banner;
    return *info;
}

AnimInfo& BuildAnimInfo(engine::Runtime& runtime, engine::GameObject& pages) {
    auto& panel = kit::Panel(runtime, "AnimInfo", pages);
    auto* info = &panel.AddComponent<AnimInfo>();
    kit::CloseButton(runtime, panel, [info] { info->Close(); });
    auto& pet = ui::CreateUiObject(runtime, "Anim", panel, {0, 170}, {256, 320});
    pet.AddComponent<engine::Image>().raycastTarget = false;
    info->Anim = &pet.AddComponent<engine::Animator>();
    info->Anim->controller = engine::LoadAnimatorController(runtime.resources(), "Animation/Rabbit", runtime.log());
    info->Title_txt = &ui::CreateTextInBox(runtime, "Title_txt", panel, album_layout::kAnimTitle, kit::kHeading);
    info->Info_txt = &ui::CreateTextInBox(runtime, "Info_txt", panel, album_layout::kAnimText, kit::kBody);
    return *info;
}

}  // namespace

PicturePage& BuildAlbumPage(engine::Runtime& runtime, engine::GameObject& pages, engine::GameObject& banner,
                            const GameSettings& settings, std::function<void()> close) {
    auto& panel = kit::Panel(runtime, "PicturePage", pages);
    kit::CloseButton(runtime, panel, std::move(close));
    auto& album = panel.AddComponent<PicturePage>();
    album.StoryPictureListJson = LoadList(runtime, settings, "PictureList", "TextAsset/PictureTitle_Story");
    album.AnimPictureListJson = LoadList(runtime, settings, "AnimationList", "TextAsset/PictureTitle_Anim");
    album.UnLock_Img = runtime.resources().LoadSprite("Image/UI/locked_tile");
    album.UnLock_Anim_Img = runtime.resources().LoadSprite("Image/UI/locked_tile_square");

    auto& storyTab = kit::Button(runtime, "StoryBook_Tab", panel, {-170, 400}, {240, 96}, kTab, "故事",
                                 [&album] { album.ChangeBook(0); });
    auto& animTab = kit::Button(runtime, "AnimBook_Tab", panel, {90, 400}, {240, 96}, kTab, "動作",
                                [&album] { album.ChangeBook(1); });
    kit::Button(runtime, "Album_Previous", panel, {-220, -400}, {96, 96}, kit::kArrowLeft, "", [&album] { album.Previous(); });
    kit::Button(runtime, "Album_Next", panel, {220, -400}, {96, 96}, kit::kArrowRight, "", [&album] { album.Next(); });

    const ui::TextStyle label{30, ui::kInk};
    auto& storyBook = ui::CreateUiObject(runtime, "StoryBook", panel, {0, 0}, kit::kPanelSize);
    album.Index_txt_A = &ui::CreateText(runtime, "Index_txt_A", storyBook, {0, -400}, {200, 60}, label);
    auto& animBook = ui::CreateUiObject(runtime, "AnimBook", panel, {0, 0}, kit::kPanelSize);
    album.Index_txt_B = &ui::CreateText(runtime, "Index_txt_B", animBook, {0, -400}, {200, 60}, label);
    album.PicBook_Arr = {&storyBook, &animBook};
    AddTabLook(runtime, storyTab, storyBook, true);
    AddTabLook(runtime, animTab, animBook, false);

    album.StoryPicture_Info = &BuildPictureInfo(runtime, pages, banner);
    album.StoryPicture_Info->Picture_Titles = &album.StoryPictureTitle_list;
    album.Anim_Info = &BuildAnimInfo(runtime, pages);
    PictureInfo* pictureInfo = album.StoryPicture_Info;
    AnimInfo* animInfo = album.Anim_Info;
    album.StoryPictureObj_List = BuildTiles(runtime, storyBook, "StoryTile_", kStoryRows, {180, 320}, kPictureFrame,
                                            [pictureInfo](PictureClass* tile) { pictureInfo->ShowInfo(tile); });
    album.AnimPictureObj_List = BuildTiles(runtime, animBook, "AnimTile_", kAnimRows, {184, 184}, 0,
                                           [animInfo](PictureClass* tile) { animInfo->ShowAnimInfo(tile); });
    return album;
}

}  // namespace game
