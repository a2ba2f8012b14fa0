// The main scene's pages (canvas units, origin at the parent's centre, y up):
//   PageBtns: DiaryBtn (-240, 18), AlbumBtn (-80, 18), SettingBtn (80, 18), ShareBtn (240, 18), 96 x 96,
//             each named below its icon; Share_Notice (0, 150) 600 x 96, what became of a share
//   Pages:    PageMask over the whole parent, then the diary (page 0), the album (page 1, with its
//             detail views) and the settings page (page 2), each a 640 x 960 panel at the centre
// The debug console, when the settings ask for it, is a root object of the scene.
#include <array>

#include "game/album/AlbumLayout.h"
#include "game/album/DiaryPage.h"
#include "game/album/PageControl.h"
#include "game/album/PicturePage.h"
#include "game/album/SettingPage.h"
#include "game/diagnostics/Log_Quorl.h"
#include "game/saves/PauseWhenAway.h"
#include "game/saves/SaveTransfer.h"
#include "game/scenes/MainPageKit.h"
#include "game/scenes/MainSceneParts.h"
#include "game/scenes/ReadingRows.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/SettingRows.h"
#include "game/ui/Toast.h"

namespace game {

namespace page_kit {

// The handlers passed in here mostly capture a component by reference, so that component has to
// live at least as long as the button.
engine::Button& Button(engine::Runtime& runtime, const std::string& name, engine::GameObject& parent,
                       engine::Vec2 position, engine::Vec2 size, const ui::ButtonStyle& style, std::string label,
                       std::function<void()> press) {
    auto& button = ui::CreateButton(runtime, name, parent, position, size, style, std::move(label));
    button.onClick.AddSceneListener(std::move(press));
    return button;
}

// The panel is already inactive when it is returned, so callers add its parts while it is hidden
// and something else must activate it to show the page.
engine::GameObject& Panel(engine::Runtime& runtime, const std::string& name, engine::GameObject& parent) {
    auto& panel = ui::CreateUiObject(runtime, name, parent, {0, 0}, kPanelSize);
    ui::AddSkinnedImage(panel, "Image/UI/panel", ui::kPaper);
    panel.SetActive(false);
    return panel;
}

// The name comes from the panel, so "DiaryPage" gets "DiaryPage_Close"; panels therefore need
// distinct names if their close buttons are to have them.
void CloseButton(engine::Runtime& runtime, engine::GameObject& panel, std::function<void()> close) {
    Button(runtime, panel.name + "_Close", panel, kClosePosition, {ui::kIconButtonSide, ui::kIconButtonSide}, kClose, "",
           std::move(close));
}

}  // namespace page_kit

namespace {

using engine::Vec2;
namespace kit = page_kit;

// The settings list fills the panel below its title.
constexpr Vec2 kSettingListCentre{0, -50};
// Centred at y -50, a height of 780 spans 340 down to -440. That leaves 10 units below the title,
// whose box ends at 350, and 40 above the panel's bottom edge at -480.
constexpr Vec2 kSettingListSize{SettingRows::kWidth, 780};

constexpr const char* kThanks =
    "感謝你陪伴兔兔走過這段日子！\n\n企劃・程式・美術・音樂\nbunnytap 製作團隊\n\n字型：Noto Sans CJK TC";

DiaryPage& BuildDiaryPage(engine::Runtime& runtime, engine::GameObject& pages, const GameSettings& settings,
                          std::function<void()> close) {
    auto& panel = kit::Panel(runtime, "DiaryPage", pages);
    kit::CloseButton(runtime, panel, std::move(close));
    auto& diary = panel.AddComponent<DiaryPage>();
    const std::string file = settings.Get<std::string>("StoryManager", "DiaryFile", "TextAsset/Diary", runtime.log());
    diary.DiaryDataJson = runtime.resources().LoadText(file);
    // A missing file is only logged: the page is still built, with DiaryDataJson left empty, so
    // the page numbers and the other pages are not affected.
    if (!diary.DiaryDataJson) runtime.log().Error(file + ": diary file not found");
    diary.Title_txt = &ui::CreateTextInBox(runtime, "Title_txt", panel, album_layout::kDiaryTitle, kit::kHeading);
    diary.Date_txt = &ui::CreateTextInBox(runtime, "Date_txt", panel, album_layout::kDiaryDate, {0, ui::kRoseDeep});
    diary.Info_txt = &ui::CreateTextInBox(runtime, "Info_txt", panel, album_layout::kDiaryText, kit::kBody);
    kit::Button(runtime, "Diary_Previous", panel, {-220, -400}, {96, 96}, kit::kArrowLeft, "", [&diary] { diary.Previous(); });
    kit::Button(runtime, "Diary_Next", panel, {220, -400}, {96, 96}, kit::kArrowRight, "", [&diary] { diary.Next(); });
    return diary;
}

// Builds the settings page and its thanks panel. The row builder is a local that ends with this
// function, so the handlers given to it here capture the page, the runtime or the transfer
// component, not the builder.
SettingPage& BuildSettingPage(engine::Runtime& runtime, engine::GameObject& pages, const GameSettings& settings,
                              std::function<void()> close) {
    auto& panel = kit::Panel(runtime, "SettingPage", pages);
    kit::CloseButton(runtime, panel, std::move(close));
    auto& page = panel.AddComponent<SettingPage>();
    ui::CreateText(runtime, "Setting_Title", panel, {0, 380}, {480, 60}, kit::kHeading, "設定");
    SettingRows rows(runtime, panel, kSettingListCentre, kSettingListSize, page.Opened);

    rows.AddHeading("聲音");
    // The page keeps these two toggles itself, as no function to read their current state is
    // passed, unlike for the PauseWhenAway row.
    page.BGM_Toggle = rows.AddToggle("BGM", "音樂", [&page](bool on) { page.SettingBGM(on); });
    page.SE_Toggle = rows.AddToggle("SE", "音效", [&page](bool on) { page.SettingSE(on); });

    // Tapping: hold-to-tap, tap feedback and the statistics.
    AddTapRows(runtime, rows, panel);

    // Reading: text speed, auto-forward speed and text size.
    AddReadingRows(runtime, rows);

    // Saves: pausing when away, export and import.
    rows.AddHeading("存檔");
    // The second function reads the state from the runtime instead of from a copy kept here.
    rows.AddToggle("PauseWhenAway", "離開時暫停", [&runtime](bool on) { SetPauseWhenAway(runtime, on); },
                   [&runtime] { return runtime.pauseWhenAway(); });
    // Two different absences add no row: no save file service, or a service that gives no answer.
    // An answer of false still counts as an answer and adds the line advising a backup. The
    // question is asked once, while the page is built.
    if (auto* files = runtime.saveFiles())
        if (std::optional<bool> kept = files->StorageKept()) rows.AddHeading(*kept ? "瀏覽器會保留這個存檔" : "瀏覽器可能清除存檔，請匯出備份");
    // A component on the panel and not a local, because the two handlers refer to it long after
    // this function has returned.
    auto& transfer = panel.AddComponent<SaveTransfer>();
    rows.AddButton("Export_Btn", "匯出存檔", [&transfer] { transfer.Export(); });
    rows.AddButton("Import_Btn", "匯入存檔", [&transfer] { transfer.Import(); });

    rows.AddHeading("關於");
    rows.AddButton("Thanks_Btn", "感謝名單", [&page] { page.ShowThanksPage(); });
    rows.AddButton("LinkToFB_Btn", "粉絲專頁", [&page] { page.LinkToFB(); });
    rows.AddButton("LinkToTapTap_Btn", "TapTap", [&page] { page.LinkToTapTap(); });
    // Setting the links after their buttons is fine, since the handlers hold the page and run only
    // on a press.
    page.SocialPage = settings.Get<std::string>("SettingPage", "SocialPage", "", runtime.log());
    page.StorePage = settings.Get<std::string>("SettingPage", "StorePage", "", runtime.log());

    // The thanks panel covers the whole page, with its own close button where the page has its own.
    auto& thanks = kit::Panel(runtime, "ThanksPage", panel);
    ui::CreateText(runtime, "Thanks_Title", thanks, {0, 380}, {480, 60}, kit::kHeading, "感謝名單");
    ui::CreateText(runtime, "Thanks_Text", thanks, {0, 20}, {520, 600}, {30, ui::kInk}, kThanks);
    // Built directly instead of through CloseButton, which would name it "ThanksPage_Close";
    // position, size and style are the same as there.
    kit::Button(runtime, "Thanks_Close", thanks, kit::kClosePosition, {ui::kIconButtonSide, ui::kIconButtonSide},
                kit::kClose, "", [&page] { page.CloseThanksPage(); });
    page.ThanksPage = &thanks;
    return page;
}

// The values fill ShareLink by position, host first and package second, so this order must follow
// the order of its members.
ShareLink ReadShareLink(const GameSettings& settings, engine::Log& log) {
    return {settings.Get<std::string>("PageControl", "StoreHost", "", log),
            settings.Get<std::string>("PageControl", "PackageId", "", log)};
}

Toast& BuildShareNotice(engine::Runtime& runtime, engine::GameObject& parent) {
    constexpr Vec2 kSize{600, 96};
    auto& notice = ui::CreateUiObject(runtime, "Share_Notice", parent, {0, 150}, kSize);
    ui::AddSkinnedImage(notice, kBubblePicture, ui::kPaper).raycastTarget = false;
    auto& toast = notice.AddComponent<Toast>();
    // The text box is 560 x 76, which leaves a margin of 20 at each side and 10 above and below
    // inside the bubble.
    toast.Message_Txt = &ui::CreateText(runtime, "Share_Notice_Text", notice, {0, 0}, kSize - Vec2{40, 20}, {28, ui::kInk});
    notice.SetActive(false);
    return toast;
}

// Used both to build the buttons and to ask for their pictures, so the two sizes stay equal.
constexpr Vec2 kPageButtonSize{ui::kIconButtonSide, ui::kIconButtonSide};

struct PageButton {
    const char* name;
    const char* sprite;
    const char* caption;
};
// The order matters twice: it sets the buttons' places from left to right, and each index picks
// the handler at the same index in BuildPageButtons.
constexpr std::array<PageButton, 4> kPageButtons{{
    {"DiaryBtn", "Image/UI/btn_diary", "日記"},
    {"AlbumBtn", "Image/UI/btn_album", "相簿"},
    {"SettingBtn", "Image/UI/btn_settings", "設定"},
    {"ShareBtn", "Image/UI/btn_share", "分享"},
}};

// Creates one button for each entry of kPageButtons and joins it to its handler by index. A new
// entry needs a handler at the same index: the array takes its length from the table, so a
// forgotten one still compiles and leaves an empty function there.
void BuildPageButtons(engine::Runtime& runtime, engine::GameObject& parent, PageControl& control) {
    // In the order of kPageButtons.
    const std::array<std::function<void()>, kPageButtons.size()> presses{
        [&control] { control.OpentPage(0); },
        [&control] { control.OpentPage(1); },
        [&control] { control.OpentPage(2); },
        [&control] { control.ShareFB(); },
    };
    // For n buttons 160 apart, a centred row starts at -(n - 1) * 80: four give -240, and a fifth
    // would need -320.
    float x = -240;
    for (size_t i = 0; i < kPageButtons.size(); ++i) {
        const PageButton& entry = kPageButtons[i];
        auto& button = kit::Button(runtime, entry.name, parent, {x, 18}, kPageButtonSize, {entry.sprite, ui::kRose, {}}, "",
                                   presses[i]);
        // The caption is the button's child, so it moves and hides together with it.
        ui::CreateText(runtime, std::string(entry.name) + "_Caption", button.gameObject(), {0, -60}, {120, 28},
                       {24, ui::kInk}, entry.caption);
        x += 160;
    }
}

}  // namespace

std::vector<engine::Runtime::ScenePicture> PageButtonPictures(engine::Runtime& runtime) {
    std::vector<PictureAt> pictures;
    for (const PageButton& button : kPageButtons) pictures.push_back({button.sprite, kPageButtonSize});
    return LoadScenePictures(runtime, pictures);
}

// Puts the PageControl on the pages object and wires everything to it. Close handlers and page
// buttons capture it by reference, so the pages object must outlive the buttons, which hang on a
// different parent.
void BuildPages(engine::Runtime& runtime, const PageParents& parents, const GameSettings& settings) {
    auto& control = parents.pages.AddComponent<PageControl>();
    control.Player = &parents.player;
    control.Share_Link = ReadShareLink(settings, runtime.log());

    // Made before the panels that share its parent, so it comes ahead of them among the children.
    // Its alpha of 0.45 dims what lies behind without hiding it.
    auto& mask = ui::CreateUiObject(runtime, "PageMask", parents.pages, {0, 0}, parents.pages.transform().size);
    mask.AddComponent<engine::Image>().color = {0.2f, 0.12f, 0.1f, 0.45f};
    mask.SetActive(false);
    control.PageMask = &mask;

    // A page's index here is the number that its close handler and its page button pass to the
    // control: settings is third, so both use 2. Inserting or moving a page means renumbering the
    // handlers here and in BuildPageButtons.
    control.Page_List = {
        &BuildDiaryPage(runtime, parents.pages, settings, [&control] { control.ClosePage(0); }),
        &BuildAlbumPage(runtime, parents.pages, parents.banner, settings, [&control] { control.ClosePage(1); }),
        &BuildSettingPage(runtime, parents.pages, settings, [&control] { control.ClosePage(2); }),
    };
    BuildPageButtons(runtime, parents.buttons, control);
    control.Share_Notice = &BuildShareNotice(runtime, parents.buttons);
    // The fallback is false, so settings without this key create no console object.
    if (settings.Get<bool>(kDebugSection, kConsoleKey, false, runtime.log()))
        runtime.CreateObject("Log_Quorl").AddComponent<Log_Quorl>();
}

}  // namespace game
