#include "game/scenes/StoryScene.h"

#include <optional>
#include <string>

#include "engine/CanvasSize.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/story/DateMovie.h"
#include "game/story/Dialog.h"
#include "game/story/NamePlate.h"
#include "game/story/NextPointAnimation.h"
#include "game/story/StoryLayout.h"
#include "game/story/StoryPlayer.h"
#include "game/story/TestStory.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::Vec2;

// Layout on the 720 x 1280 canvas (origin at the centre, y up): the dialogue box sits in the
// bottom third, clear of the pictures' focus above it.
constexpr Vec2 kScreen = engine::kCanvasSize;
constexpr Vec2 kBoxPosition{0, -455};
constexpr Vec2 kBoxSize{700, 330};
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
engine::GameObject& BuildDialogBox(engine::Runtime& runtime, engine::GameObject& canvas, float markerSpeed) {
    auto& view = ui::CreateUiObject(runtime, "Background", canvas, {0, 0}, kScreen).AddComponent<engine::Image>();
    view.color = kTransparent;
    view.raycastTarget = false;

    auto& box = ui::CreateUiObject(runtime, "DialogBox", canvas, kBoxPosition, kBoxSize);
    ui::AddSkinnedImage(box, "Image/UI/dialog_box", ui::kPaper).raycastTarget = false;
    auto& plate = ui::CreateUiObject(runtime, "NamePlate", box, {-180, 168}, {280, 70});
    auto& plateImage = ui::AddSkinnedImage(plate, "Image/UI/name_plate", ui::kRose);
    plateImage.raycastTarget = false;

    auto& dialog = box.AddComponent<Dialog>();
    dialog.View = &view;
    dialog.Name_Txt = &ui::CreateTextInBox(runtime, "Name", plate, story_layout::kSpeakerName,
                                      {0, engine::Color::White(), engine::TextAnchor::MiddleCenter}, " ");
    auto& nameView = plate.AddComponent<NamePlate>();
    nameView.Plate = &plateImage;
    nameView.Name_Txt = dialog.Name_Txt;
    dialog.Dialog_Txt = &ui::CreateTextInBox(runtime, "DialogText", box, story_layout::kDialogText,
                                        {0, ui::kInk, engine::TextAnchor::UpperLeft});
    dialog.Date_Text = &ui::CreateTextInBox(runtime, "DateCaption", box, story_layout::kDateCaption,
                                       {0, kCaptionInk, engine::TextAnchor::MiddleRight});

    auto& marker = ui::CreateUiObject(runtime, "NextMarker", box, {300, -122}, {56, 48});
    ui::AddSkinnedImage(marker, "Image/UI/next_marker", ui::kRose).raycastTarget = false;
    marker.AddComponent<NextPointAnimation>().speed = markerSpeed;
    marker.SetActive(false);
    return marker;
}

// The full-screen card: year, month and day in the card's three fields; a tap starts its fade.
DateMovie& BuildDateCard(engine::Runtime& runtime, engine::GameObject& canvas) {
    auto& card = ui::CreateUiObject(runtime, "DateCard", canvas, {0, 0}, kScreen);
    auto& movie = card.AddComponent<DateMovie>();
    movie.Img = &ui::AddSkinnedImage(card, "Image/UI/date_card", ui::kPaper);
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

void BuildStoryScene(engine::Runtime& runtime, const GameSettings& settings) {
    engine::Runtime::BuildScope scope(runtime);
    const SceneSettings read = ReadSettings(settings, runtime.log());
    auto& canvas = BuildCanvas(runtime);

    auto& marker = BuildDialogBox(runtime, canvas, read.markerSpeed);

    // The tap area covers the screen above the dialogue box; it pauses with the player.
    auto& tapArea = ui::CreateUiObject(runtime, "StoryPlayer", canvas, {0, 0}, kScreen);
    tapArea.AddComponent<engine::Image>().color = kTransparent;
    auto& player = tapArea.AddComponent<StoryPlayer>();
    tapArea.AddComponent<engine::Button>().onClick.AddSceneListener([&player] { player.Skip(); });

    auto& card = BuildDateCard(runtime, canvas);
    card.Story_Player = &player;

    player.IsTest = read.isTest;
    player.Pic_Json = LoadTextFile(runtime, read.pictureList, "story picture list");
    player.Date_Movie = &card;
    player.NextPoint = &marker;
    if (read.isTest)
        runtime.CreateObject("TestStory").AddComponent<TestStory>().TestText =
            LoadTextFile(runtime, read.testText, "test story");
}

}  // namespace game
