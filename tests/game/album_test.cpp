// The main scene's pages: the page switcher, the diary, the album with its detail views and the
// settings page.
#include <algorithm>
#include <type_traits>

#include "engine/anim/Animator.h"
#include "game/LogItems.h"
#include "game/ads/AdManager.h"
#include "game/album/DiaryPage.h"
#include "game/album/PageControl.h"
#include "game/album/PictureClass.h"
#include "game/album/PicturePage.h"
#include "game/album/SettingPage.h"
#include "game/audio/AudioControl.h"
#include "game/audio/BGMControl.h"
#include "game/story/StoryManager.h"
#include "game/audio/BGMControl_Child.h"
#include "game/scenes/MainScene.h"
#include "tests/game/pages_fixture.h"

namespace main_scene {
namespace {

// Extends the shared pages fixture with typed access to the pages, the state of album tiles and a
// swipe.
struct AlbumTest : PagesTest {
    game::PageControl& Pages() { return *Object("Pages").GetComponent<game::PageControl>(); }
    // The cast is dereferenced without a check, so T has to match the index: 0 is DiaryPage, 1 is
    // PicturePage and 2 is SettingPage.
    template <class T>
    T& Page(int index) {
        return *dynamic_cast<T*>(Pages().Page_List[static_cast<size_t>(index)]);
    }
    bool TileOpen(const std::string& name) { return ButtonOf(name).interactable; }
    std::string TileSprite(const std::string& name) {
        auto& sprite = ImageOf(name).sprite;
        // An image without a sprite gives an empty name, so a test can compare it like the others.
        return sprite ? sprite->name : "";
    }
    // A press-and-release of the primary pointer from one canvas x to another.
    void Drag(float fromX, float toX) {
        // Press and move each get a frame of their own, so the game sees the start and the end as
        // separate positions. The frames after the release give the page time to react before the
        // caller reads its label.
        t.app.PointerDown({fromX, 500});
        t.app.Frame();
        t.app.PointerMove({toX, 500});
        t.app.Frame();
        t.app.PointerUp({toX, 500});
        t.app.RunFrames(12);
    }
};

TEST_F(AlbumTest, PagesOpenOverThePlayAreaWithTheMask) {
    Open(Record(0, 0, 0));
    // Reading the effects also empties the list, so this drops what sounded during opening and the
    // later comparison holds only the page's own sounds.
    Effects();
    Pages().OpentPage(0);
    EXPECT_TRUE(Shown("PageMask"));
    EXPECT_TRUE(Shown("DiaryPage"));
    EXPECT_FALSE(Shown("RabbitArea"));
    EXPECT_FALSE(Shown("GamePlay")) << "no taps count while a page is open";
    Pages().ClosePage(0);
    EXPECT_FALSE(Shown("PageMask"));
    EXPECT_FALSE(Shown("DiaryPage"));
    EXPECT_TRUE(Shown("RabbitArea"));
    EXPECT_EQ(Effects(), (Names{"se_button", "se_close"}));

    // Closing a page that is not open still plays the closing sound, but must leave the mask off
    // and the play area visible.
    Pages().ClosePage(2);  // not open
    EXPECT_FALSE(Shown("PageMask"));
    EXPECT_TRUE(Shown("Rabbit"));
    EXPECT_EQ(Effects(), Names{"se_close"});
}

TEST_F(AlbumTest, ShareOffersTheRabbitAndTheGamesAddressAndSaysWhatBecameOfIt) {
    using Outcome = engine::ShareOutcome;
    struct Case {
        std::string ownAddress;
        std::optional<Outcome> outcome;
        std::string address;
        std::string notice;  // empty: none shows
    };
    // Expected when the platform reports no address of its own; the second case has one, and that
    // one is shared instead.
    const std::string store = "https://store.example/store/apps/details?id=com.example.bunnytap";
    const Case cases[] = {
        {"", Outcome::Copied, store, "已複製分享文字和網址，貼給朋友吧！"},
        {"https://play.example/bunnytap/", Outcome::Shared, "https://play.example/bunnytap/", "謝謝你的分享！"},
        {"", Outcome::Cancelled, store, ""},
        {"", Outcome::Failed, store, "無法分享：不能使用剪貼簿"},
        {"", std::nullopt, store, ""},  // the sheet is still open
    };
    Open(Record(0, 0, 0));
    auto& platform = t.app.platform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        // The cases share one running game, so the recorded shares and the platform's answers are
        // reset for each.
        platform.shares.clear();
        platform.ownAddress = c.ownAddress;
        platform.shareOutcome = c.outcome;
        Effects();
        Press("ShareBtn");
        // Stops the test here when nothing was shared, since the lines below read the first entry.
        ASSERT_EQ(platform.shares.size(), 1u);
        EXPECT_EQ(platform.shares[0].text, "我在 bunnytap 養了一隻兔子「Bun」，每天陪牠玩、幫牠拍照。你也來養一隻吧！");
        EXPECT_EQ(platform.shares[0].address, c.address);
        EXPECT_TRUE(platform.openedUrls.empty()) << "no page opens";
        EXPECT_TRUE(Effects().empty());
        EXPECT_EQ(Shown("Share_Notice"), !c.notice.empty());
        if (!c.notice.empty()) {
            EXPECT_EQ(TextOf("Share_Notice_Text"), c.notice);
        }
        // Runs in the cases without a message too, so each case starts with the notice hidden.
        t.app.RunFrames(200);  // more than three seconds
        EXPECT_FALSE(Shown("Share_Notice")) << "the message goes by itself";
    }
}

TEST(ShareText, NamesTheRabbitOnlyWhenItHasAName) {
    EXPECT_EQ(game::ShareText("湯圓"), "我在 bunnytap 養了一隻兔子「湯圓」，每天陪牠玩、幫牠拍照。你也來養一隻吧！");
    // The name here is a single full-width space. It counts as no name, and the quotation marks go
    // along with it.
    EXPECT_EQ(game::ShareText("　"), "我在 bunnytap 養了一隻兔子，每天陪牠玩、幫牠拍照。你也來養一隻吧！");
}

TEST_F(AlbumTest, DiaryTurnsThroughTheUnlockedEntries) {
    struct Case {
        int unlocked;
        int opensAt;
        int last;
        size_t turns;
    };
    // With 5 unlocked the diary opens at 0: Previous does nothing, four Next presses reach 4 and
    // the last two are ignored, giving 4 sounds. With 6 it opens at 5: Previous goes to 4, one
    // Next returns to 5 and the rest are ignored, giving 2. With none unlocked it stays at 0 in
    // silence.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{5, 0, 4, 4}, Case{6, 5, 5, 2}}) {
        SCOPED_TRACE(c.unlocked);
        t.prefs.DeleteAll();
        // Entry i is unlocked by its own key, Diary_Status_i. The store is cleared first, so the
        // unlocks of the case before do not add up.
        for (int i = 0; i < c.unlocked; ++i) t.prefs.SetInt("Diary_Status_" + std::to_string(i), 1);
        if (c.unlocked == 0) Open(Record(0, 0, 0));
        else Reload();
        Press("DiaryBtn");
        auto& diary = Page<game::DiaryPage>(0);
        EXPECT_EQ(diary.Index, c.opensAt);
        EXPECT_EQ(TextOf("Title_txt"), "Ann");
        EXPECT_EQ(TextOf("Date_txt"), diary.DiaryData_List[static_cast<size_t>(c.opensAt)].Date);
        // Drops the sound of opening the diary, so that only the turns are counted.
        Effects();
        Press("Diary_Previous");
        for (int i = 0; i < 6; ++i) Press("Diary_Next");
        EXPECT_EQ(diary.Index, c.last) << "turning stops at the last unlocked entry";
        EXPECT_EQ(Effects(), Names(c.turns, "se_next")) << "only a turn sounds";
        Press("DiaryPage_Close");
        Press("DiaryBtn");
        EXPECT_EQ(diary.Index, c.last) << "reopening shows the entry last displayed";
        Press("DiaryPage_Close");
    }
}

TEST_F(AlbumTest, DiaryFillsInTheNamesAndSurvivesBadFiles) {
    Open(Record(0, 0, 0));
    t.prefs.SetInt("Diary_Status_0", 1);
    t.prefs.SetInt("Diary_Status_1", 1);
    auto& diary = Page<game::DiaryPage>(0);
    // The file is replaced before the page is first opened, because that is when the list is read.
    // The first entry has no Date and must still be accepted.
    diary.DiaryDataJson = engine::TextAsset{"Diary", R"([{"Info": "#"}, {"Date": "d", "Info": "@ and # 去散步"}])"};
    Press("DiaryBtn");
    // "@" becomes the player's name and "#" the rabbit's, and two full-width spaces indent the
    // text. The diary opens on the second of these two entries, so Previous leads to the first.
    EXPECT_EQ(TextOf("Info_txt"), "\u3000\u3000Ann and Bun 去散步");
    Press("Diary_Previous");
    EXPECT_EQ(TextOf("Info_txt"), "\u3000\u3000Bun");

    struct Case {
        std::optional<engine::TextAsset> file;
        const engine::LogItem* logged;  // with the file's name first
        std::string errorStart;         // of the reader's error, when there is one
    };
    const Case cases[] = {
        {std::nullopt, nullptr, ""},
        {engine::TextAsset{"Diary", ""}, &game::log_items::kDiaryUnreadable, ""},
        {engine::TextAsset{"Diary", "[]"}, &game::log_items::kDiaryEmpty, ""},
        {engine::TextAsset{"Diary", "[{\"ID\": \"one\"}]"}, &game::log_items::kDiaryUnreadable, "entry 0: "},
    };
    for (const Case& c : cases) {
        // A reload gives each case a page that has not read a diary yet.
        Reload();
        auto& fresh = Page<game::DiaryPage>(0);
        fresh.DiaryDataJson = c.file;
        // The log grows over the cases and two of them expect the same item, so only lines added
        // from here on may count.
        const size_t before = t.app.logLines().size();
        Press("DiaryBtn");
        // Turning in both directions with no entries must neither crash nor fill in text.
        Press("Diary_Next");
        Press("Diary_Previous");
        EXPECT_EQ(TextOf("Info_txt"), "");
        EXPECT_EQ(TextOf("Date_txt"), "");
        // Starts out true when no line is expected. That also guards the loop below: the condition
        // stops at found and never dereferences the null logged pointer.
        bool found = !c.logged;
        for (size_t i = before; i < t.app.logLines().size(); ++i) {
            const platform::headless::LogLine& line = t.app.logLines()[i];
            found = found || (line.item == c.logged->id && line.arguments.at(0) == "Diary" &&
                              (c.errorStart.empty() || line.arguments.at(1).rfind(c.errorStart, 0) == 0));
        }
        EXPECT_TRUE(found) << (c.logged ? c.logged->id : "");
    }
}

TEST_F(AlbumTest, AShortPictureListHidesTheTilesPastItsEnd) {
    Open(Record(0, 0, 0));
    std::string list = "[";
    // The comma goes before each entry but the first, which keeps the list valid JSON.
    for (int i = 0; i < 10; ++i) list += std::string(i ? "," : "") + R"({"title": "p)" + std::to_string(i) + R"(", "info": ""})";
    Page<game::PicturePage>(1).StoryPictureListJson = engine::TextAsset{"PictureTitle_Story", list + "]"};
    Press("AlbumBtn");
    Press("Album_Next");
    // Six tiles a page puts pictures 6 to 9 on tiles 0 to 3 of the second page. Tiles 4 and 5
    // would be pictures 10 and 11, the two indexes logged as out of range below.
    for (int tile = 0; tile < 4; ++tile) EXPECT_TRUE(Shown("StoryTile_" + std::to_string(tile))) << tile;
    EXPECT_FALSE(Shown("StoryTile_4"));
    EXPECT_FALSE(Shown("StoryTile_5"));
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kAlbumPageIndex, 10));
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kAlbumPageIndex, 11));
    // Ten pictures at six a page round up to two pages.
    EXPECT_EQ(TextOf("Index_txt_A"), "2/2") << "the pages follow the list: no empty page after its end";
    Effects();
    Press("Album_Next");
    EXPECT_EQ(TextOf("Index_txt_A"), "2/2");
    EXPECT_TRUE(Effects().empty());
}

TEST_F(AlbumTest, StoryBookShowsSixAPageLockedOrUnlocked) {
    t.prefs.SetInt("Picture_3_Status", 1);
    Open(Record(0, 0, 0));
    Effects();
    Press("AlbumBtn");
    // One press on the album button gives two button sounds, and the test pins that number.
    EXPECT_EQ(Effects(), (Names{"se_button", "se_button"}));
    EXPECT_EQ(TextOf("Index_txt_A"), "1/8");
    EXPECT_EQ(TileSprite("StoryTile_0"), "locked_tile");
    EXPECT_FALSE(TileOpen("StoryTile_0"));
    auto& album = Page<game::PicturePage>(1);
    // An unlocked tile shows the sprite named by the picture's title, so the title in the list
    // also has to be a picture's name.
    EXPECT_EQ(TileSprite("StoryTile_3"), album.StoryPictureTitle_list[3].title);
    EXPECT_TRUE(TileOpen("StoryTile_3"));

    // The shipped 48 pictures fill every page to its last tile.
    for (int i = 0; i < 7; ++i) Press("Album_Next");
    // 48 pictures at six a page make 8 pages, so seven turns from the first reach the last.
    EXPECT_EQ(TextOf("Index_txt_A"), "8/8");
    for (int tile = 0; tile < 6; ++tile) EXPECT_TRUE(Shown("StoryTile_" + std::to_string(tile))) << tile;
    EXPECT_EQ(TileSprite("StoryTile_5"), "locked_tile");
    // Indexes run from 0 to 47, so a line for 48 would mean that a page reached past the end.
    EXPECT_FALSE(t.app.HasLogItem(game::log_items::kAlbumPageIndex, 48));
    Effects();
    Press("Album_Next");
    EXPECT_EQ(TextOf("Index_txt_A"), "8/8");
    EXPECT_TRUE(Effects().empty());

    // Swipes: exactly one world unit (128 canvas units under the main camera) does nothing.
    Drag(500, 372);
    EXPECT_EQ(TextOf("Index_txt_A"), "8/8");
    // 428 - 300 = 128, which is exactly the limit, so the page stays. The next drag covers 129 and
    // goes back a page, since a swipe to the right means previous; 129 to the left then goes
    // forward again.
    Drag(300, 428);
    EXPECT_EQ(TextOf("Index_txt_A"), "8/8");
    Drag(300, 429);
    EXPECT_EQ(TextOf("Index_txt_A"), "7/8");
    Drag(500, 371);
    EXPECT_EQ(TextOf("Index_txt_A"), "8/8");
}

TEST_F(AlbumTest, UnlockedPicturesAreDecodedAheadAtTheirTileSizeAndThePanelWithTheFirstPage) {
    // Picture 1 lies on the first page and picture 7 on the second, one each, so the order of
    // requests shows which page was prepared when.
    for (int picture : {1, 7}) t.prefs.SetInt("Picture_" + std::to_string(picture) + "_Status", 1);
    Open(Record(0, 0, 0));
    const auto& titles = Page<game::PicturePage>(1).StoryPictureTitle_list;
    const Names panel{"panel", "btn_close", "tab_on", "tab_off", "arrow_left", "arrow_right"};
    // What the album asks for, among the scene's other pictures: its panel's and its tiles'.
    const auto album = [&](const auto& all) {
        Names albumPictures = panel;
        for (const auto& title : titles) albumPictures.push_back(title.title);
        // The filter serves both the list of names and the list of sizes. The two run in parallel,
        // so the name at an index decides whether the element at that index of the given list is
        // kept.
        std::remove_cvref_t<decltype(all)> picked;
        const Names& names = t.app.platform().decodedAhead;
        // The scene's own pictures are skipped by position, because one of them may share a name
        // with an album picture.
        const size_t scenePictures = game::MainScenePictures(t.runtime()).size();  // the scene's own come first
        for (size_t i = scenePictures; i < all.size(); ++i)
            if (std::find(albumPictures.begin(), albumPictures.end(), names[i]) != albumPictures.end()) picked.push_back(all[i]);
        return picked;
    };
    // Marks where the list stood before the album was opened. Cutting it here separates what was
    // requested in advance from what opening the album adds.
    const size_t askedBeforeOpening = t.app.platform().decodedAhead.size();  // the panel and the first page
    Press("AlbumBtn");                                                         // then the page after the one that shows
    const Names asked = album(t.app.platform().decodedAhead);
    const Names beforeOpening = album(Names(t.app.platform().decodedAhead.begin(),
                                            t.app.platform().decodedAhead.begin() + static_cast<long>(askedBeforeOpening)));
    const auto sizes = album(t.app.platform().decodedAheadSizes);
    Names firstPage = panel;
    // Only picture 1 is expected from the first page: locked pictures are not decoded ahead.
    firstPage.push_back(titles[1].title);
    EXPECT_EQ(beforeOpening, firstPage);
    Names secondPage = firstPage;
    // Picture 7 is requested once the album is open, while the first page is still the one
    // showing.
    secondPage.push_back(titles[7].title);
    ASSERT_EQ(asked, secondPage);
    // The indexes used below are safe to read only when there is one size for each name.
    ASSERT_EQ(sizes.size(), asked.size());
    EXPECT_EQ(sizes[0], (engine::Vec2{640, 960})) << "the panel at the size it is drawn at";
    // The panel's six pictures come first, so these two positions hold pictures 1 and 7, both
    // wanted at 180 by 320.
    for (size_t tile : {panel.size(), panel.size() + 1}) {
        EXPECT_EQ(sizes[tile].x, 180);
        EXPECT_EQ(sizes[tile].y, 320);
    }
}

TEST_F(AlbumTest, PictureDetailFramesThePictureAndTheFullViewHidesTheBanner) {
    t.prefs.SetInt("Picture_0_Status", 1);
    Open(Record(0, 0, 0));
    Press("AlbumBtn");
    Effects();
    Press("StoryTile_0");
    EXPECT_TRUE(Shown("PictureInfo"));
    // The frame keeps the picture's shape: 380 x 1280 / 720 is about 675.6, hence 676.
    EXPECT_EQ(Object("Img").transform().size, (engine::Vec2{380, 676})) << "720-pixel pictures get the narrow frame";
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kPictureShownSize, 720, 1280));
    Press("Img");
    EXPECT_TRUE(Shown("BigImg_Obj"));
    // The banner's space is hidden just while the full view is open and has to return when it
    // closes, even though the detail view is still there.
    EXPECT_FALSE(Shown("BannerSpace"));
    Press("BigImg_Obj");
    EXPECT_FALSE(Shown("BigImg_Obj"));
    EXPECT_TRUE(Shown("BannerSpace"));
    Press("PictureInfo_Close");
    EXPECT_FALSE(Shown("PictureInfo"));
    // Opening the detail and the full view gives one button sound each, and closing them in turn
    // one closing sound each.
    EXPECT_EQ(Effects(), (Names{"se_button", "se_button", "se_close", "se_close"}));
}

TEST_F(AlbumTest, AStoryPictureReplaysTheEpisodeThatShowsItAndComesBackToTheAlbumsScene) {
    t.prefs.SetInt("Picture_0_Status", 1);
    Open(Record(0, 0, 0));
    Press("AlbumBtn");
    Press("StoryTile_0");
    ASSERT_TRUE(Shown("Replay_Btn"));
    // Taken just before the replay and compared after the return, because watching an episode
    // again must not change the player's progress.
    const std::string record = t.prefs.GetString("PlayerData");
    Press("Replay_Btn");
    ASSERT_TRUE(t.app.RunUntilScene("Story", 10));
    EXPECT_TRUE(Shown("Replay_Exit"));
    const auto* story = t.runtime().FindObjectOfType<game::StoryManager>();
    ASSERT_TRUE(story);
    // Refers to an object of the story scene, so it is examined before the exit button leaves that
    // scene.
    const auto& picture = Object("Background").GetComponent<engine::Image>()->sprite;
    ASSERT_TRUE(picture) << "the episode opens on a picture";
    Press("Replay_Exit");
    ASSERT_TRUE(t.app.RunUntilScene("Main", 10));
    EXPECT_EQ(t.prefs.GetString("PlayerData"), record);
}

TEST_F(AlbumTest, AnimationBookUnlocksWithPhotosAndPlaysThem) {
    Open(Record(0, 0, 0));
    Press("AlbumBtn");
    Press("AnimBook_Tab");
    EXPECT_EQ(TextOf("Index_txt_B"), "1/2");
    // Joining the two names checks both tabs in one comparison: the story tab is off and the
    // animation tab on.
    EXPECT_EQ(TileSprite("StoryBook_Tab") + " " + TileSprite("AnimBook_Tab"), "tab_off tab_on");
    EXPECT_FALSE(TileOpen("AnimTile_1"));
    const auto& locked = *Object("AnimTile_1").GetComponent<game::PictureClass>();
    // The joined text is empty only if all three fields are, so a locked tile cannot give away its
    // title, text or animation.
    EXPECT_EQ(locked.Title + locked.info + locked.AnimName, "") << "a locked tile carries nothing to show";
    Press("PicturePage_Close");

    // The photo keys are the animations' own names. Setting them between two openings shows that
    // the locks are read again each time the album opens.
    t.prefs.SetInt("Run", 1);  // a photo taken after the album was first opened
    t.prefs.SetInt("sick", 1);
    Press("AlbumBtn");
    // The album was closed on the animation book, so this also shows that the last tab is not
    // remembered.
    EXPECT_TRUE(Shown("StoryBook")) << "the album always opens on the story book";
    Press("AnimBook_Tab");
    EXPECT_TRUE(TileOpen("AnimTile_1"));
    EXPECT_EQ(TileSprite("AnimTile_1"), "Run");
    Press("Album_Next");
    EXPECT_EQ(TextOf("Index_txt_B"), "2/2");
    EXPECT_EQ(TileSprite("AnimTile_0"), "locked_tile_square");
    EXPECT_EQ(TileSprite("AnimTile_1"), "sick");
    // The eight animations leave two for the second page, so its other four tiles are hidden and
    // not merely locked.
    for (int tile = 2; tile < 6; ++tile) EXPECT_FALSE(Shown("AnimTile_" + std::to_string(tile)));

    auto& album = Page<game::PicturePage>(1);
    Press("AnimTile_1");
    EXPECT_TRUE(Shown("AnimInfo"));
    // Tile 1 of the second page is entry 6 + 1 = 7 of the list.
    EXPECT_EQ(TextOf("Title_txt"), album.AnimPictureTitle_list[7].title);
    EXPECT_EQ(TextOf("Info_txt"), album.AnimPictureTitle_list[7].info);
    // The same name serves as photo key, tile sprite and animator state, so these must stay in
    // step.
    EXPECT_EQ(Object("AnimInfo").GetComponentInChildren<engine::Animator>()->currentState(), "sick");
}

TEST_F(AlbumTest, ShortAnimationListIsLoggedAndItsMissingEntriesStayLocked) {
    // All eight photos are stored as taken, so a tile that stays locked below does so because its
    // list entry is missing.
    for (const char* name : {"Idle", "Run", "stand", "ch1", "ch2", "ch3", "ch4", "sick"}) t.prefs.SetInt(name, 1);
    Open(Record(0, 0, 0));
    Page<game::PicturePage>(1).AnimPictureListJson =
        engine::TextAsset{"PictureTitle_Anim", R"([{"title": "a", "info": "1"}, {"title": "b", "info": "2"}])"};
    Press("AlbumBtn");
    Press("AnimBook_Tab");
    // The two numbers are the entries found in the file and the entries needed.
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kAnimationListShort, "PictureTitle_Anim", 2, 8));
    EXPECT_TRUE(TileOpen("AnimTile_1"));
    EXPECT_FALSE(TileOpen("AnimTile_2"));
    Press("Album_Next");
    // This tile stands for animation 7, far past the two entries of the file, although its photo
    // was taken.
    EXPECT_FALSE(TileOpen("AnimTile_1"));
}

// Reads the switches as the player sees them: the chosen side of a pair is white, the other a
// half-transparent grey.
struct SettingsTest : AlbumTest {
    bool Bright(const std::string& name) { return ImageOf(name).color == engine::Color::White(); }
    bool Dim(const std::string& name) { return ImageOf(name).color == engine::Color{0.5f, 0.5f, 0.5f, 0.5f}; }
    bool MusicMuted() {
        auto* main = t.runtime().FindObjectOfType<game::BGMControl>();
        auto* second = t.runtime().FindObjectOfType<game::BGMControl_Child>();
        // Music has two separate controls, and it counts as muted only when both report 1.
        return main->Status == 1 && second->Status == 1;
    }
};

TEST_F(SettingsTest, SwitchesActAtOnceAndAreRemembered) {
    Open(Record(0, 0, 0));
    Press("SettingBtn");
    EXPECT_TRUE(Bright("BGM_On") && Dim("BGM_Off") && Bright("SE_On") && Dim("SE_Off"));
    Effects();
    Press("BGM_Off");
    EXPECT_TRUE(MusicMuted()) << "both music channels follow the switch";
    // The store holds 1 for off. The key has to keep this spelling, since a different one would
    // lose the setting of existing players.
    EXPECT_EQ(t.prefs.GetInt("BGM_Stuats"), 1);
    EXPECT_TRUE(Dim("BGM_On") && Bright("BGM_Off"));
    auto& page = Page<game::SettingPage>(2);
    // Called directly, each call flips the state: off to on, then back to off. Together with the
    // button press that makes the three sounds expected below, so the flip itself plays the sound.
    page.SettingBGM();
    page.SettingBGM();
    EXPECT_TRUE(MusicMuted()) << "two flips return to the start";
    EXPECT_EQ(Effects(), (Names{"se_button", "se_button", "se_button"}));

    Press("SE_Off");
    // The second press must change nothing: the Off button sets the state and does not toggle it.
    Press("SE_Off");
    EXPECT_EQ(t.runtime().FindObjectOfType<game::AudioControl>()->Status, 1);
    EXPECT_TRUE(Dim("SE_On") && Bright("SE_Off"));
    Press("Thanks_Btn");
    EXPECT_TRUE(Shown("ThanksPage"));
    Press("Thanks_Close");
    EXPECT_FALSE(Shown("ThanksPage"));
    Press("LinkToFB_Btn");
    Press("LinkToTapTap_Btn");
    EXPECT_EQ(t.app.platform().openedUrls, (Names{"https://social.example/bunnytap", "https://taptap.example/app/bunnytap"}));

    // A restart: a new game on the same store.
    platform::headless::HeadlessApp restarted(testing_support::ShippedContent(), t.prefs);
    // The new app shares only the store with the first one, so the switches can be right here only
    // if they were saved.
    ASSERT_TRUE(game::StartGame(restarted.runtime(), "Main"));
    ASSERT_TRUE(restarted.RunUntilScene("Main", 30));
    restarted.RunSeconds(2);  // past the scene's fade-in
    // Goes through the restarted app directly, because the fixture's helpers act on the first one.
    ASSERT_TRUE(restarted.PressButton(*restarted.runtime().Find("SettingBtn")));
    ASSERT_NE(restarted.runtime().Find("SettingPage"), nullptr);
    // Looks the object up in the restarted runtime and reads its image unchecked, so the settings
    // page must be open first.
    auto color = [&](const char* name) { return restarted.runtime().Find(name)->GetComponent<engine::Image>()->color; };
    EXPECT_EQ(color("BGM_Off"), engine::Color::White());
    EXPECT_EQ(color("SE_Off"), engine::Color::White());
    EXPECT_EQ(color("BGM_On"), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace main_scene
