#include "game/scenes/StoryScene.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/CanvasSize.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/SceneKit.h"
#include "game/story/Backlog.h"
#include "game/story/DateMovie.h"
#include "game/story/Dialog.h"
#include "game/story/NamePlate.h"
#include "game/story/NextPointAnimation.h"
#include "game/story/ReadingControls.h"
#include "game/story/ReadingSettings.h"
#include "game/story/StoryLayout.h"
#include "game/story/StoryManager.h"
#include "game/story/StoryPlayer.h"
#include "game/story/TestStory.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr const char* kDialogBoxPicture = "Image/UI/dialog_box";
constexpr const char* kNamePlatePicture = "Image/UI/name_plate";
constexpr const char* kNextMarkerPicture = "Image/UI/next_marker";
constexpr const char* kSegmentPicture = "Image/UI/segment";
constexpr const char* kDateCardPicture = "Image/UI/date_card";
constexpr const char* kDateCardYearPicture = "Image/UI/date_card_year";

namespace layout = story_layout;

// Layout on the 720 x 1280 canvas (origin at the centre, y up): the dialogue box sits in the
// bottom third, clear of the pictures' focus above it; larger text grows it upward. The reading
// controls stand on its top edge, right of the name plate.
constexpr Vec2 kScreen = engine::kCanvasSize;
constexpr Vec2 kReadingButtonSize{112, 88};
constexpr float kReadingButtonGap = 12;
constexpr float kReadingRowX = 160;
constexpr float kReadingRowLift = 6;  // between the row and the box's top edge
constexpr engine::Color kLampOn{1.0f, 0.9f, 0.45f, 1};
constexpr Vec2 kReplayExitPosition{-230, 570};
constexpr Vec2 kBacklogPanelSize{660, 1060};
constexpr Vec2 kBacklogViewSize{600, 860};
constexpr engine::Color kTransparent{1, 1, 1, 0};
constexpr engine::Color kCaptionInk{0.55f, 0.33f, 0.38f, 1};
constexpr engine::Color kCream{1.0f, 0.97f, 0.93f, 1};

struct SceneSettings {
    std::string pictureList;
    bool isTest = false;
    std::string testText;
    float markerSpeed = 2;
};

SceneSettings ReadSettings(const GameSettings& settings, engine::Log& log) {
    SceneSettings read;
    read.pictureList = settings.Get<std::string>("StoryManager", "PictureList", "TextAsset/PictureTitle_Story", log);
    read.isTest = settings.Get<bool>("StoryPlayer", "IsTest", false, log);
    read.testText = settings.Get<std::string>("StoryPlayer", "TestText", "TextAsset/Story/Test", log);
    read.markerSpeed = settings.Get<float>("NextPointAnimation", "speed", read.markerSpeed, log);
    return read;
}

std::optional<engine::TextAsset> LoadTextFile(engine::Runtime& runtime, const std::string& path, const char* what) {
    auto file = runtime.resources().LoadText(path);
    if (!file) runtime.log().Error(path + ": " + what + " not found");
    return file;
}

engine::GameObject& BuildCanvas(engine::Runtime& runtime) {
    auto& camera = runtime.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.backgroundColor = kCream;
    auto& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

// The box with its name plate, typed text, date caption and "next" marker (returned); the view is
// the full-screen picture behind it.
struct DialogBoxParts {
    engine::GameObject* box;
    engine::GameObject* marker;
};

DialogBoxParts BuildDialogBox(engine::Runtime& runtime, engine::GameObject& canvas, float markerSpeed,
                              const layout::TextSize& textSize) {
    auto& view = ui::CreateUiObject(runtime, "Background", canvas, {0, 0}, kScreen).AddComponent<engine::Image>();
    view.color = kTransparent;
    view.raycastTarget = false;

    // The box grows upward: what hangs from its top moves up by half the growth, what stands on
    // its bottom moves down by as much, relative to its centre.
    const float half = layout::DialogBoxGrowth(textSize) / 2;
    const Vec2 boxSize{layout::kDialogBoxSize.x, layout::kDialogBoxSize.y + 2 * half};
    auto& box = ui::CreateUiObject(runtime, "DialogBox", canvas, layout::kDialogBoxPosition + Vec2{0, half}, boxSize);
    ui::AddSkinnedImage(box, kDialogBoxPicture, ui::kPaper).raycastTarget = false;
    auto& plate = ui::CreateUiObject(runtime, "NamePlate", box, {-180, 168 + half}, {280, 70});
    auto& plateImage = ui::AddSkinnedImage(plate, kNamePlatePicture, ui::kRose);
    plateImage.raycastTarget = false;

    auto& dialog = box.AddComponent<Dialog>();
    dialog.View = &view;
    dialog.Name_Txt = &ui::CreateTextInBox(runtime, "Name", plate, story_layout::kSpeakerName,
                                      {0, engine::Color::White(), engine::TextAnchor::MiddleCenter}, " ");
    auto& nameView = plate.AddComponent<NamePlate>();
    nameView.Plate = &plateImage;
    nameView.Name_Txt = dialog.Name_Txt;
    dialog.Dialog_Txt = &ui::CreateTextInBox(runtime, "DialogText", box, textSize.dialogText,
                                        {0, ui::kInk, engine::TextAnchor::UpperLeft});
    ui::TextBox caption = layout::kDateCaption;
    caption.position.y += half;
    dialog.Date_Text = &ui::CreateTextInBox(runtime, "DateCaption", box, caption,
                                       {0, kCaptionInk, engine::TextAnchor::MiddleRight});

    auto& marker = ui::CreateUiObject(runtime, "NextMarker", box, {300, -122 - half}, {56, 48});
    ui::AddSkinnedImage(marker, kNextMarkerPicture, ui::kRose).raycastTarget = false;
    marker.AddComponent<NextPointAnimation>().speed = markerSpeed;
    marker.SetActive(false);
    return {&box, &marker};
}

// Backlog, auto-forward and skip, left to right; auto-forward lights up while it is on.
void BuildReadingButtons(engine::Runtime& runtime, engine::GameObject& row, ReadingControls& reading,
                         Backlog& backlog) {
    const ui::ButtonStyle style{kSegmentPicture, ui::kRoseDeep, {28, ui::kOnRose}};
    const float step = kReadingButtonSize.x + kReadingButtonGap;
    auto add = [&](const char* name, float x, const char* label, std::function<void()> press) -> engine::Button& {
        auto& button = ui::CreateButton(runtime, name, row, {x, 0}, kReadingButtonSize, style, label);
        button.onClick.AddSceneListener(std::move(press));
        return button;
    };
    add("Backlog_Btn", -step, "紀錄", [&backlog] { backlog.Open(); });
    reading.AutoRead_Btn = &add("AutoRead_Btn", 0, "自動", [&reading] { reading.ToggleAutoRead(); });
    reading.SkipRead_Btn = &add("SkipRead_Btn", step, "快轉", [&reading] { reading.ToggleSkipRead(); });
    auto& autoButton = reading.AutoRead_Btn->gameObject();
    reading.AutoRead_Label = autoButton.GetComponentInChildren<engine::Text>();
    auto& lamp = ui::CreateUiObject(runtime, "AutoRead_Lamp", autoButton, {40, 30}, {16, 16});
    lamp.AddComponent<engine::Image>().color = kLampOn;
    reading.AutoRead_Lamp = &lamp;
}

// The backlog over the whole screen: a press on its backing (outside the panel) closes it.
Backlog& BuildBacklog(engine::Runtime& runtime, engine::GameObject& canvas) {
    auto& root = ui::CreateUiObject(runtime, "Backlog", canvas, {0, 0}, kScreen);
    auto& backlog = root.AddComponent<Backlog>();
    // The backing and the panel side by side, so a press on the panel is not one on the backing.
    auto& backing = ui::CreateUiObject(runtime, "Backlog_Backing", root, {0, 0}, kScreen);
    backing.AddComponent<engine::Image>().color = {0.2f, 0.12f, 0.1f, 0.55f};
    backing.AddComponent<engine::Button>().onClick.AddSceneListener([&backlog] { backlog.Close(); });

    auto& panel = ui::CreateUiObject(runtime, "Backlog_Panel", root, {0, 0}, kBacklogPanelSize);
    ui::AddSkinnedImage(panel, "Image/UI/panel", ui::kPaper);
    ui::CreateText(runtime, "Backlog_Title", panel, {0, 470}, {400, 70}, {40, ui::kInk}, "紀錄");
    auto& close = ui::CreateButton(runtime, "Backlog_Close", panel, {270, 470}, {88, 88},
                                   {"Image/UI/btn_close", ui::kRose, {}}, "");
    close.onClick.AddSceneListener([&backlog] { backlog.Close(); });
    auto& list = ui::CreateScrollList(runtime, "Backlog_View", "Backlog_Lines", panel, {0, -50}, kBacklogViewSize);
    backlog.List = &list;
    backlog.Lines = list.content();
    root.SetActive(false);
    return backlog;
}

// The full-screen card: month and day in the card's fields, the year in a field of its own that
// shows only with a year; a tap starts its fade.
DateMovie& BuildDateCard(engine::Runtime& runtime, engine::GameObject& canvas) {
    auto& card = ui::CreateUiObject(runtime, "DateCard", canvas, {0, 0}, kScreen);
    auto& movie = card.AddComponent<DateMovie>();
    movie.Img = &ui::AddSkinnedImage(card, kDateCardPicture, ui::kPaper);
    const ui::TextBox& year = story_layout::kDateCardYear;
    auto& yearBox = ui::CreateUiObject(runtime, "DateCard_YearBox", card, year.position, year.size + engine::Vec2{4, 4});
    movie.Year_Box = &ui::AddSkinnedImage(yearBox, kDateCardYearPicture, ui::kPaper);
    movie.Year_Box->raycastTarget = false;
    struct Field {
        const char* name;
        const ui::TextBox& box;
    };
    for (const Field& field : {Field{"Year", story_layout::kDateCardYear}, Field{"Month", story_layout::kDateCardMonth},
                               Field{"Day", story_layout::kDateCardDay}})
        movie.txt_List.push_back(
            &ui::CreateTextInBox(runtime, field.name, card, field.box, {0, engine::Color::Black()}));
    card.AddComponent<engine::Button>().onClick.AddSceneListener([&movie] { movie.Click(); });
    auto& hint = ui::CreateUiObject(runtime, "DateCard_Hint", card, {0, -500}, {360, 60});
    ui::CreateText(runtime, "DateCard_Hint_Text", hint, {0, 0}, {360, 60}, {32, ui::kInk}, "點一下繼續");
    hint.SetActive(false);
    movie.Continue_Hint = &hint;
    card.AddComponent<DateCardWait>().Card = &movie;
    card.SetActive(false);
    return movie;
}

}  // namespace

std::vector<engine::Runtime::ScenePicture> StoryScenePictures(engine::Runtime& runtime) {
    std::vector<PictureAt> pictures{kDialogBoxPicture, kNamePlatePicture,    kSegmentPicture,
                                    kDateCardPicture,  kDateCardYearPicture, kNextMarkerPicture};
    if (const auto* story = runtime.FindObjectOfType<StoryManager>()) {
        for (const StoryData& line : story->ComingEpisode().StoryData_List) {
            if (line.background == kStoryNoChange || line.background == kStoryClear) continue;
            pictures.push_back(StoryManager::kPictureFolder + line.background);
            break;
        }
    }
    return LoadScenePictures(runtime, pictures);
}

void BuildStoryScene(engine::Runtime& runtime, const GameSettings& settings) {
    engine::Runtime::BuildScope scope(runtime);
    const SceneSettings read = ReadSettings(settings, runtime.log());
    auto& canvas = BuildCanvas(runtime);

    const int32_t textSize = ReadStep(runtime.prefs(), runtime.log(), kTextSizeOption);
    const DialogBoxParts box =
        BuildDialogBox(runtime, canvas, read.markerSpeed, layout::kTextSizes[static_cast<size_t>(textSize)]);

    // The tap area covers the screen above the dialogue box; it pauses with the player.
    auto& tapArea = ui::CreateUiObject(runtime, "StoryPlayer", canvas, {0, 0}, kScreen);
    tapArea.AddComponent<engine::Image>().color = kTransparent;
    auto& player = tapArea.AddComponent<StoryPlayer>();

    // Over the tap area, standing on the box's top edge; they stay while a date card pauses the player.
    const engine::Transform& boxPlace = box.box->transform();
    auto& row = ui::CreateUiObject(
        runtime, "ReadingControls", canvas,
        {kReadingRowX, boxPlace.localPosition.y + boxPlace.size.y / 2 + kReadingRowLift + kReadingButtonSize.y / 2},
        {3 * kReadingButtonSize.x + 2 * kReadingButtonGap, kReadingButtonSize.y});
    auto& reading = row.AddComponent<ReadingControls>();
    tapArea.AddComponent<engine::Button>().onClick.AddSceneListener([&player, &reading] {
        if (!reading.StopSkipping()) player.Skip();
    });

    auto& card = BuildDateCard(runtime, canvas);
    // Over the story and a date card: a replay can be left at any moment but while reading back.
    auto& exit = ui::CreateButton(runtime, "Replay_Exit", canvas, kReplayExitPosition, {220, 88},
                                  {kSegmentPicture, ui::kRoseDeep, {30, ui::kOnRose}}, "結束回顧");
    exit.onClick.AddSceneListener([&player] { player.ExitReplay(); });
    exit.gameObject().SetActive(false);
    // Over everything while it is open, so no press reaches the story.
    auto& backlog = BuildBacklog(runtime, canvas);
    BuildReadingButtons(runtime, row, reading, backlog);
    card.Story_Player = &player;
    reading.Story_Player = &player;
    reading.Date_Movie = &card;
    reading.Back_Log = &backlog;

    player.IsTest = read.isTest;
    player.Pic_Json = LoadTextFile(runtime, read.pictureList, "story picture list");
    player.Date_Movie = &card;
    player.NextPoint = box.marker;
    player.Back_Log = &backlog;
    player.Reading_Controls = &reading;
    player.ReplayExit = &exit.gameObject();
    if (read.isTest)
        runtime.CreateObject("TestStory").AddComponent<TestStory>().TestText =
            LoadTextFile(runtime, read.testText, "test story");
}

}  // namespace game
