/*
 * Drives the UI as a player would: a test builds a small scene on a root canvas in a headless app,
 * feeds it pointer, wheel or text input, steps frames, then checks the recorded clicks, component
 * state or draw list. UiTest supplies the canvas and a log to which buttons write their names,
 * ScrollTest adds a masked list of eight rows, and OneLineField sets up an input field. What is
 * drawn is read from the latest frame, so a change has to be followed by a frame before the draw
 * list shows it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerQueries.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/TestApp.h"

using engine::Button;
using engine::GameObject;
using engine::Vec2;

namespace {

// Canvas-space point of a local position on the root canvas (origin at the centre, y up).
Vec2 CanvasPoint(Vec2 local) { return {360 + local.x, 640 - local.y}; }

// Members initialise in declaration order, and canvas comes from MakeCanvas, which uses t, so t
// has to stay above it. Buttons append to clicks through a captured this, so one log shows both
// which buttons fired and in what order.
struct UiTest : ::testing::Test {
    testing_support::TestApp t;
    GameObject& canvas = MakeCanvas();
    std::vector<std::string> clicks;

    GameObject& MakeCanvas() {
        auto& object = t.runtime().CreateObject("Canvas");
        object.AddComponent<engine::Canvas>();
        return object;
    }
    GameObject& Panel(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
        auto& object = t.runtime().CreateObject(name, parent ? parent : &canvas);
        object.transform().localPosition = position;
        object.transform().size = size;
        object.AddComponent<engine::Image>();
        return object;
    }
    Button& MakeButton(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
        auto& button = Panel(name, position, {200, 100}, parent).AddComponent<Button>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    // Hands over the log and leaves it empty, so an expectation sees just the clicks since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(clicks, {}); }
    using Clicks = std::vector<std::string>;
};

TEST_F(UiTest, TopmostRaycastTargetTakesTheClick) {
    MakeButton("under", {0, 0});
    MakeButton("over", {50, 0});
    t.app.Tap(CanvasPoint({20, 0}));
    EXPECT_EQ(Take(), Clicks{"over"}) << "the later sibling draws on top";

    // A canvas with a higher sorting order draws above whatever was made after it.
    auto& raised = t.runtime().CreateObject("raised", &canvas);
    raised.AddComponent<engine::Canvas>().sortingOrder = 10;
    MakeButton("raised", {-30, 0}, &raised);
    MakeButton("latest", {-30, 0});
    // All four buttons cover x -30, so the sorting order has to lift the raised button above
    // latest, which was made after it.
    t.app.Tap(CanvasPoint({-30, 0}));
    EXPECT_EQ(Take(), Clicks{"raised"});
}

TEST_F(UiTest, CoveringPanelBlocksUnlessItIsNoRaycastTarget) {
    auto& button = MakeButton("button", {0, 0});
    // The cover spans the whole 720 x 1280 canvas and so lies over the button. raycastTarget is
    // restored before SetActive below, so that the last press succeeds because of the inactivity
    // alone.
    auto& cover = Panel("cover", {0, 0}, {720, 1280});
    t.app.PressButton(button.gameObject());
    EXPECT_TRUE(Take().empty());
    cover.GetComponent<engine::Image>()->raycastTarget = false;
    t.app.PressButton(button.gameObject());
    EXPECT_EQ(Take(), Clicks{"button"});
    cover.GetComponent<engine::Image>()->raycastTarget = true;
    cover.SetActive(false);
    t.app.PressButton(button.gameObject());
    EXPECT_EQ(Take(), Clicks{"button"}) << "an inactive cover blocks nothing";
}

TEST_F(UiTest, NonInteractableButtonDoesNothingAndStillCovers) {
    MakeButton("under", {0, 0});
    auto& over = MakeButton("over", {0, 0});
    over.interactable = false;
    t.app.PressButton(over.gameObject());
    // An empty log proves two things at once: over did not fire, and the press did not fall
    // through to under.
    EXPECT_TRUE(Take().empty());
    over.interactable = true;
    t.app.PressButton(over.gameObject());
    EXPECT_EQ(Take(), Clicks{"over"});
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    MakeButton("left", {-200, 0});
    MakeButton("right", {200, 0});
    struct Case {
        Vec2 press, release;
        Clicks expected;
    };
    // left covers x -300..-100 and right 100..300, both y -50..50, while (0, 400) is empty canvas.
    // The last case moves 50 across and 20 up but stays inside left, so it counts as a click.
    for (const Case& c : {Case{{-200, 0}, {200, 0}, {}}, Case{{-200, 0}, {0, 400}, {}},
                          Case{{0, 400}, {200, 0}, {}}, Case{{-200, 0}, {-150, 20}, {"left"}}}) {
        t.app.PointerDown(CanvasPoint(c.press));
        t.app.Frame();
        t.app.PointerUp(CanvasPoint(c.release));
        t.app.Frame();
        EXPECT_EQ(Take(), c.expected) << c.press.x << "," << c.press.y << " -> " << c.release.x << "," << c.release.y;
    }
}

TEST_F(UiTest, ListenersRunInOrderAndRemovingAllKeepsTheSceneOnes) {
    auto& button = MakeButton("button", {0, 0});
    button.onClick.AddSceneListener([this] { clicks.push_back("scene"); });
    button.onClick.AddListener([this] { clicks.push_back("second"); });
    t.app.PressButton(button.gameObject());
    // The scene listener was added after the button's own, yet it runs first; the others keep the
    // order they were added in.
    EXPECT_EQ(Take(), (Clicks{"scene", "button", "second"}));
    button.onClick.RemoveAllListeners();
    t.app.PressButton(button.gameObject());
    EXPECT_EQ(Take(), Clicks{"scene"});
    button.gameObject().SetActive(false);
    EXPECT_FALSE(t.app.PressButton(button.gameObject()));
}

}  // namespace

namespace {

TEST_F(UiTest, AButtonsLookFollowsItsStateDownToItsChildrenButNotIntoANestedButton) {
    auto& button = MakeButton("button", {0, 0});
    auto& label = t.runtime().CreateObject("label", &button.gameObject()).AddComponent<engine::Text>();
    auto& nested = MakeButton("nested", {0, 0}, &button.gameObject());
    auto& own = *button.gameObject().GetComponent<engine::Image>();
    t.app.Frame();
    EXPECT_EQ(own.EffectiveColor(), engine::Color::White());

    button.interactable = false;
    t.app.Frame();
    EXPECT_EQ(own.tint, Button::kDisabledTint);
    EXPECT_EQ(label.tint, Button::kDisabledTint);
    EXPECT_EQ(nested.gameObject().GetComponent<engine::Image>()->tint, engine::Color::White());

    button.interactable = true;
    t.app.Frame();
    EXPECT_EQ(label.tint, engine::Color::White());
}

// A list 400 high showing rows 100 high, 10 apart, from its top edge (local y 200) down.
struct ScrollTest : UiTest {
    // These initialisers need the base fixture's t and canvas, and list and content need view, so
    // their order has to stay.
    GameObject& view = Panel("view", {0, 0}, {400, 400});
    engine::ScrollView& list = view.AddComponent<engine::ScrollView>();
    GameObject& content = t.runtime().CreateObject("content", &view);

    ScrollTest() {
        view.AddComponent<engine::RectMask>();
        view.GetComponent<engine::Image>()->color = {1, 1, 1, 0};
        // The content's origin sits on the view's top edge, so row i is centred at canvas y 140 -
        // 110 * i: row0 spans 90..190.
        content.transform().localPosition = {0, 200};
        list.SetContent(content);
        for (int i = 0; i < 8; ++i) MakeButton("row" + std::to_string(i), {0, -60.0f - 110.0f * static_cast<float>(i)}, &content);
        // Eight rows of 100 and seven gaps of 10 make 870, which leaves 470 to scroll in a view of
        // 400.
        list.contentHeight = 8 * 110 - 10;
        t.app.Frame();
    }
    // Moves in equal steps with a frame after each, so the list sees a path rather than a jump:
    // from -100 to 100 in four steps the pointer stops at -50, 0, 50 and 100.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        t.app.PointerDown(CanvasPoint(from));
        t.app.Frame();
        for (int i = 1; i <= steps; ++i) {
            t.app.PointerMove(CanvasPoint(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
            t.app.Frame();
        }
        t.app.PointerUp(CanvasPoint(to));
        t.app.Frame();
    }
    std::vector<engine::DrawCommand> Drawn(const std::string& name) {
        std::vector<engine::DrawCommand> found;
        for (const auto& command : t.app.drawList().commands)
            if (command.objectName == name) found.push_back(command);
        return found;
    }
};

TEST_F(ScrollTest, ADragScrollsWithinTheContentAndPressesNothing) {
    // The press lands on row2, which spans -130..-30. The content then follows the pointer by 200,
    // so the release is over row2 again, and it is the drag itself that has to prevent the click.
    // The full 200 counts, with nothing lost to telling a drag from a tap.
    Drag({0, -100}, {0, 100});
    EXPECT_FLOAT_EQ(list.offset(), 200);
    EXPECT_TRUE(Take().empty()) << "the press that became a drag clicks no row";
    Drag({0, -150}, {0, 190});
    EXPECT_FLOAT_EQ(list.offset(), list.MaxOffset()) << "never past the last row";
    EXPECT_FLOAT_EQ(list.MaxOffset(), 870 - 400);
    // One drag of 340 cannot bring an offset of 470 back to 0, so it takes two, and the second
    // overshoots the limit.
    Drag({0, 150}, {0, -190});
    Drag({0, 150}, {0, -190});
    EXPECT_FLOAT_EQ(list.offset(), 0) << "nor above the first";
    t.app.Tap(CanvasPoint({0, 140}));
    EXPECT_EQ(Take(), Clicks{"row0"}) << "a tap still presses its row";
    Drag({0, 140}, {0, 145});
    EXPECT_EQ(Take(), Clicks{"row0"}) << "a small slip stays a tap";
}

TEST_F(ScrollTest, TheWheelScrollsOnlyOverTheList) {
    t.app.Wheel(CanvasPoint({0, 0}), -2);
    t.app.Frame();
    EXPECT_FLOAT_EQ(list.offset(), 2 * engine::ScrollView::kWheelStep);
    // y 300 is above the view's top edge at 200. Had this counted, the offset would have dropped
    // by a step.
    t.app.Wheel(CanvasPoint({0, 300}), 1);
    t.app.Frame();
    EXPECT_FLOAT_EQ(list.offset(), 2 * engine::ScrollView::kWheelStep) << "outside the list";
    t.app.Wheel(CanvasPoint({0, 0}), 5);
    t.app.Frame();
    EXPECT_FLOAT_EQ(list.offset(), 0);
}

TEST_F(ScrollTest, RowsOutsideTheListAreCutAwayAndCannotBePressed) {
    // row3 spans y -240..-140: 40 of its 100 lie below the list's bottom edge (-200).
    auto row3 = Drawn("row3");
    ASSERT_EQ(row3.size(), 1u);
    // Draw rectangles count y downward from the canvas top: the row's top at local -140 becomes
    // 780, and the 60 that remain end at 840, the view's bottom edge.
    EXPECT_FLOAT_EQ(row3[0].rect.y, 640 + 140);
    EXPECT_FLOAT_EQ(row3[0].rect.h, 60);
    EXPECT_TRUE(Drawn("row4").empty());
    t.app.Tap(CanvasPoint({0, -220}));
    EXPECT_TRUE(Take().empty()) << "the cut-away part of row3 takes no press";
    t.app.Tap(CanvasPoint({0, -170}));
    EXPECT_EQ(Take(), Clicks{"row3"});

    // Pressing a row below the list scrolls it into view first, as a player would.
    ASSERT_TRUE(t.app.PressButton(*t.runtime().Find("row6")));
    EXPECT_EQ(Take(), Clicks{"row6"});
    // The lower edge of row6 lies 770 below the content's top, so 370 is the smallest offset that
    // shows the whole row.
    EXPECT_FLOAT_EQ(list.offset(), 60 + 110 * 6 + 50 - 400);
}

TEST(ClipCommands, CutsPicturesWithTheirRectanglesAndKeepsTextLinesWhole) {
    using Kind = engine::DrawCommand::Kind;
    auto make = [](Kind kind, engine::Rect rect, bool flipX = false) {
        engine::DrawCommand command;
        command.kind = kind;
        command.rect = rect;
        command.flipX = flipX;
        return command;
    };
    std::vector<engine::DrawCommand> commands{
        make(Kind::Sprite, {0, 0, 100, 100}),        make(Kind::Sprite, {0, 0, 100, 100}, true),
        make(Kind::Text, {0, 80, 100, 40}),          make(Kind::Text, {0, 40, 100, 40}),
        make(Kind::Rect, {200, 0, 10, 10}),          make(Kind::Text, {0, 60, 100, 40}),
    };
    // The clip covers x 50..150 and y 0..90. The text line at y 80 has its middle at 100 and goes;
    // the one at 40 ends at 80 and stays; the one at 60 has its middle inside, at 80, but ends at
    // 100 and goes. The Rect at x 200 misses the clip altogether.
    engine::ClipCommands(commands, 0, {50, 0, 100, 90});
    ASSERT_EQ(commands.size(), 3u) << "the lines whose middle or bottom is outside and the rectangle outside are dropped";
    // Half the width and nine tenths of the height remain, and uv shrinks by the same shares, so
    // the picture is cropped and not squeezed.
    EXPECT_EQ(commands[0].rect, (engine::Rect{50, 0, 50, 90}));
    EXPECT_EQ(commands[0].uv, (engine::Rect{0.5f, 0, 0.5f, 0.9f})) << "the right half of the picture";
    EXPECT_EQ(commands[1].uv, (engine::Rect{0, 0, 0.5f, 0.9f})) << "mirrored: the left half, drawn on the right";
    EXPECT_EQ(commands[2].rect, (engine::Rect{0, 40, 100, 40})) << "a kept line is never cut";
}

TEST_F(UiTest, ASliderKeepsItsValueInRangeAndShowsItAsTheFill) {
    auto& slider = Panel("slider", {0, 0}, {600, 72}).AddComponent<engine::Slider>();
    auto* fill = Panel("fill", {0, 0}, {600, 72}, &slider.gameObject()).GetComponent<engine::Image>();
    slider.fillImage = fill;
    // Comparisons with NAN are false, so an ordinary clamp would let it through; here it has to
    // end at the minimum. The range is 0..1 until the limits change below.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-1, 0}, {NAN, 0}, {INFINITY, 1}};
    for (auto [value, shown] : cases) {
        slider.SetValue(value);
        EXPECT_FLOAT_EQ(slider.value(), shown) << value;
        // No frame runs in between, so SetValue itself has to update the fill image.
        EXPECT_FLOAT_EQ(fill->fillAmount, shown) << value;
    }
    slider.minValue = 10;
    slider.maxValue = 20;
    slider.SetValue(15);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
    t.app.Frame();
    ASSERT_EQ(t.app.drawList().commands.back().objectName, "fill");
    EXPECT_FLOAT_EQ(t.app.drawList().commands.back().rect.w, 300);
}

TEST_F(UiTest, AFramedImageDrawsItsFrameOverItsEdgesInsideThem) {
    auto& image = *Panel("framed", {0, 0}, {200, 100}).GetComponent<engine::Image>();
    image.color = {1, 1, 1, 0.5f};
    image.frameWidth = 4;
    image.frameColor = {0.3f, 0.2f, 0.1f, 1};
    t.app.Frame();
    const auto& commands = t.app.drawList().commands;
    ASSERT_EQ(commands.size(), 5u);
    // The image covers x 260..460 and y 590..690. The top and bottom strips take the full width
    // and the sides fit between them, 100 - 2 * 4 = 92 high, so no corner is painted twice, which
    // would show at half opacity.
    const engine::Rect edges[] = {{260, 590, 200, 4}, {260, 686, 200, 4}, {260, 594, 4, 92}, {456, 594, 4, 92}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(commands[i + 1].rect, edges[i]) << i;
        EXPECT_FLOAT_EQ(commands[i + 1].color.a, 0.5f) << "the frame fades with its image";
        EXPECT_EQ(commands[i + 1].objectName, "framed");
    }
}

TEST_F(UiTest, AnOverlayThatCapturesTheInputStillGetsItsClicksWhileTheGameReadsNone) {
    struct Reader : engine::Component {
        int presses = 0;
        void Update() override { presses += runtime().input().pointerDown; }
    };
    auto& reader = t.runtime().CreateObject("reader").AddComponent<Reader>();
    auto& close = MakeButton("close", {0, 0});
    int owner = 0;
    // The address identifies the owner, so the same pointer has to be passed to release the input;
    // the int's value does not matter.
    t.runtime().CaptureInput(&owner);
    t.app.PressButton(close.gameObject());
    EXPECT_EQ(Take(), Clicks{"close"});
    EXPECT_EQ(reader.presses, 0);

    t.runtime().ReleaseInput(nullptr);  // not the owner: nothing changes
    t.app.PressButton(close.gameObject());
    EXPECT_EQ(reader.presses, 0);
    t.runtime().ReleaseInput(&owner);
    t.app.PressButton(close.gameObject());
    EXPECT_EQ(reader.presses, 1);
}

}  // namespace

namespace {

// A one-line field 400 x 80 with its text centred at 40 (headless metrics: 40 per character).
struct OneLineField {
    // Order matters twice: members are built from those above them, and tests unpack the struct
    // with structured bindings, which go by position and need one name per member. Adding or
    // moving a member means changing those bindings too.
    testing_support::TestApp t;
    engine::Runtime& rt = t.runtime();
    engine::GameObject& object = MakeField(rt);
    engine::InputField& field = object.AddComponent<engine::InputField>();
    engine::Text& shown = rt.CreateObject("Text", &object).AddComponent<engine::Text>();

    OneLineField() {
        shown.transform().size = {400, 80};
        shown.fontSize = 40;
        shown.alignment = engine::TextAnchor::MiddleCenter;
        field.textComponent = &shown;
    }
    // Static, with the runtime as an argument, because it runs while the members are still being
    // initialised.
    static engine::GameObject& MakeField(engine::Runtime& runtime) {
        auto& canvas = runtime.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& made = runtime.CreateObject("Field", &canvas);
        made.transform().size = {400, 80};
        made.AddComponent<engine::Image>();
        return made;
    }
    void Focus() { t.app.Tap(engine::View::Of(rt).WorldToCanvas(object.transform().position())); }
};

// The query a backend raises the on-screen keyboard by names the field a press there focuses.
TEST(FieldUnder, NamesTheFieldAPressWouldFocus) {
    OneLineField f;
    const Vec2 onText = engine::View::Of(f.rt).WorldToCanvas(f.shown.transform().position());
    EXPECT_EQ(engine::FieldUnder(f.rt, onText), &f.field) << "the text child is hit; its parent owns the field";
    EXPECT_EQ(engine::FieldUnder(f.rt, onText + Vec2{300, 0}), nullptr);

    f.Focus();
    EXPECT_EQ(engine::FocusedField(f.rt), &f.field);
    f.t.app.Tap(onText + Vec2{300, 0});
    EXPECT_EQ(engine::FocusedField(f.rt), nullptr);

    f.field.SetEnabled(false);
    EXPECT_EQ(engine::FieldUnder(f.rt, onText), nullptr);
    // The query and a real tap have to agree, or a keyboard could be raised for a field that takes
    // no focus.
    f.Focus();
    EXPECT_EQ(engine::FocusedField(f.rt), nullptr);
}

TEST(InputFieldComposition, UnderlinesTheTextBeingComposedAfterTheTypedText) {
    OneLineField f;
    auto& [t, rt, object, field, shown] = f;
    auto& mark = rt.CreateObject("Mark", &shown.gameObject()).AddComponent<engine::Image>();
    mark.transform().size = {0, 3};
    field.compositionMark = &mark;

    f.Focus();
    t.app.Type("小");
    t.app.Compose("ㄇㄧ");
    t.app.Frame();
    EXPECT_EQ(shown.text, "小ㄇㄧ");
    EXPECT_TRUE(mark.enabled());
    // Headless metrics: 40 per character; the line of 120 is centred, so the composition spans -20..60.
    EXPECT_FLOAT_EQ(mark.transform().size.x, 80);
    // The middle of -20..60, as the mark is placed by its centre. Local y points up, so -25 is
    // below the middle of the line.
    EXPECT_FLOAT_EQ(mark.transform().localPosition.x, 20);
    EXPECT_FLOAT_EQ(mark.transform().localPosition.y, -25);

    t.app.Compose("");
    t.app.Type("明");
    t.app.Frame();
    EXPECT_EQ(shown.text, "小明");
    EXPECT_FALSE(mark.enabled());
}

TEST(InputFieldCaret, StandsAfterTheTextOnlyWhileFocusedAndBlinksOnGameTime) {
    OneLineField f;
    auto& [t, rt, object, field, shown] = f;
    auto& caret = rt.CreateObject("Caret", &shown.gameObject()).AddComponent<engine::Image>();
    // The width is kept and enters the position: text ending at 40 puts the caret's centre at 40 +
    // 4 / 2 = 42. The height starts at 0, so the field has to set it.
    caret.transform().size = {4, 0};
    field.caret = &caret;
    field.caretBlinkRate = 1;  // shown for half a second, hidden for half a second
    auto& hint = rt.CreateObject("Hint", &object).AddComponent<engine::Text>();
    field.placeholder = &hint;

    t.app.Frame();
    EXPECT_FALSE(caret.enabled());
    EXPECT_TRUE(hint.enabled());

    f.Focus();
    t.app.Frame();
    EXPECT_TRUE(caret.enabled()) << "an empty focused field shows the caret in place of its hint";
    EXPECT_FALSE(hint.enabled());
    t.app.Type("小");
    t.app.Compose("ㄇ");
    t.app.Frame();
    ASSERT_TRUE(caret.enabled());
    // Headless metrics: 40 per character; the line of 80 is centred, so it ends at 40.
    EXPECT_FLOAT_EQ(caret.transform().localPosition.x, 42);
    EXPECT_FLOAT_EQ(caret.transform().localPosition.y, 0);
    EXPECT_GT(caret.transform().size.y, 0);

    struct Blink {
        float seconds;
        bool shown;
    };
    // The edit above restarted the blink. The time since then runs 0.3, 0.6, 0.9, 1.2: shown,
    // hidden, hidden, then shown again in the second period. The 0.4 that follows reaches 1.6, in
    // that period's hidden half, so the next edit has a caret to bring back.
    for (const Blink& step : {Blink{0.3f, true}, Blink{0.3f, false}, Blink{0.3f, false}, Blink{0.3f, true}}) {
        t.app.Frame(step.seconds);
        EXPECT_EQ(caret.enabled(), step.shown) << "after another " << step.seconds << " s";
    }
    t.app.Frame(0.4f);
    ASSERT_FALSE(caret.enabled());
    t.app.Type("明");  // an edit shows it at once
    t.app.Frame();
    EXPECT_TRUE(caret.enabled());

    t.app.Compose("");
    t.app.PressKey(engine::Key::Return);  // ends the edit
    t.app.Frame();
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(caret.enabled());
}

TEST_F(UiTest, TextTypedTowardsItsWholeLineKeepsEveryCharacterWhereTheWholeLinePutsIt) {
    auto& object = t.runtime().CreateObject("Typed", &canvas);
    object.transform().size = {160, 200};  // headless metrics at 40: four characters a line
    auto& typed = object.AddComponent<engine::Text>();
    typed.fontSize = 40;
    // Four characters would fit on the first line, but the comma would then begin the second, so 氣
    // moves down with it.
    typed.fullText = "今天天氣，很好";  // wraps as 今天天 / 氣，很好
    // Pairs the text of a line with its rectangle, in drawing order, as of the latest frame.
    auto drawn = [&] {
        std::vector<std::pair<std::string, engine::Rect>> lines;
        for (const auto& command : t.app.drawList().commands)
            if (command.objectName == "Typed") lines.emplace_back(command.text, command.rect);
        return lines;
    };
    t.app.Frame();
    typed.text = "今天天";
    t.app.Frame();
    const auto firstLine = drawn();
    typed.text = "今天天氣";  // alone it would fit the first line
    t.app.Frame();
    const auto partial = drawn();
    ASSERT_EQ(partial.size(), 2u);
    EXPECT_EQ(partial[0], firstLine.at(0));
    EXPECT_EQ(partial[1].first, "氣");
    typed.text = typed.fullText;
    t.app.Frame();
    const auto whole = drawn();
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(whole[1].first, "氣，很好");
    // Position alone is compared, since the line has grown from one character to four and its
    // width may differ.
    EXPECT_EQ(whole[1].second.x, partial[1].second.x);
    EXPECT_EQ(whole[1].second.y, partial[1].second.y);

    typed.text = "別的";  // not the beginning of the whole line: laid out on its own
    t.app.Frame();
    EXPECT_EQ(drawn().at(0).first, "別的");
}

}  // namespace
