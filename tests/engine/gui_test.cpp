/*
 * Draws a log window through the immediate-mode GUI above a scene image and checks its layout,
 * clicks and scrolling. GuiProbe calls the fixture's drawing code in each GUI pass, and state such
 * as the scroll offset and the click count lives in the fixture between passes. Tests feed pointer
 * events, run a frame, then read the GUI's items and the draw list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/gui/Gui.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TestApp.h"

namespace {

using engine::DrawCommand;
using engine::Gui;
using engine::GuiItem;

struct GuiProbe : engine::Component {
    std::function<void(Gui&)> draw;
    // draw must be set before the first frame, since calling an empty std::function throws.
    void OnGUI() override { draw(runtime().gui()); }
};

struct GuiTest : ::testing::Test {
    testing_support::TestApp t;
    engine::Vec2 scroll;
    std::string log = "第一行\n第二行";
    int clicks = 0;

    void SetUp() override {
        auto& canvas = t.runtime().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& scene = t.runtime().CreateObject("SceneImage", &canvas);
        scene.transform().size = {720, 1280};
        scene.AddComponent<engine::Image>();
        t.runtime().CreateObject("Console").AddComponent<GuiProbe>().draw = [this](Gui& gui) {
            gui.Window(0, {0, 0, 720, 1280}, [&](int) {
                gui.Label("FPS: 60.00");
                // The offset goes in and the new one comes back, so dropping the result would undo
                // every drag.
                scroll = gui.BeginScrollView(scroll);
                gui.Label(log);
                gui.EndScrollView();
                if (gui.Button("Clear Console")) ++clicks;
            }, "My Log");
        };
        // Fills the items and the draw list that the tests read.
        t.app.Frame();
    }
    // Returns the first item of the kind, which for Label is the FPS line. The reference points
    // into the GUI's list, so copy the rect before running another frame.
    const GuiItem& Item(GuiItem::Kind kind) {
        for (const auto& item : t.runtime().gui().items())
            if (item.kind == kind) return item;
        throw std::runtime_error("no such item");
    }
    std::vector<std::string> DrawnTexts() const {
        std::vector<std::string> texts;
        for (const auto& command : t.app.drawList().commands)
            if (command.kind == DrawCommand::Kind::Text) texts.push_back(command.text);
        return texts;
    }
};

TEST_F(GuiTest, WindowLaysOutItsControlsOverTheScene) {
    const auto& commands = t.app.drawList().commands;
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().objectName, "SceneImage");
    for (size_t i = 1; i < commands.size(); ++i) EXPECT_EQ(commands[i].objectName, Gui::kObjectName);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"My Log", "FPS: 60.00", "第一行", "第二行", "Clear Console"}));

    const auto& view = Item(GuiItem::Kind::ScrollView).rect;
    const auto& button = Item(GuiItem::Kind::Button).rect;
    EXPECT_LT(Item(GuiItem::Kind::Label).rect.y, view.y);
    EXPECT_NEAR(view.y + view.h + t.runtime().gui().skin.button.margin.top, button.y, 0.01f)
        << "the scroll view takes the height the others leave";
    // The button ends at the window's foot: 1280 less the bottom margins of window and button.
    EXPECT_NEAR(button.y + button.h, 1280 - t.runtime().gui().skin.window.margin.bottom - t.runtime().gui().skin.button.margin.bottom, 0.01f);
}

TEST_F(GuiTest, ButtonClicksOnReleaseOverIt) {
    const auto centre = Item(GuiItem::Kind::Button).rect.Center();
    t.app.Tap(centre);
    EXPECT_EQ(clicks, 1);
    t.app.PointerDown({centre.x, 100});
    t.app.Frame();
    t.app.PointerUp(centre);
    t.app.Frame();
    EXPECT_EQ(clicks, 1) << "a press that began elsewhere does not click";
}

TEST_F(GuiTest, ScrollViewDragsWithinItsContentAndHidesLinesOutside) {
    // With the two lines already there the log has 202, which the height computed below relies on.
    for (int i = 0; i < 200; ++i) log += "\n行" + std::to_string(i);
    t.app.Frame();
    const auto view = Item(GuiItem::Kind::ScrollView).rect;
    auto texts = DrawnTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "行199"), 0) << "the last line lies below the view";

    const engine::Vec2 start = view.Center();
    t.app.PointerDown(start);
    t.app.Frame();
    t.app.PointerMove({start.x, start.y - 300});  // drag up: content moves up
    t.app.Frame();
    EXPECT_FLOAT_EQ(scroll.y, 300);
    for (int i = 0; i < 40; ++i) {
        // 40 steps of 200 take the pointer 8000 further up, past what the content can scroll, so
        // the offset must stop by itself.
        t.app.PointerMove({start.x, start.y - 300 - 200.0f * static_cast<float>(i + 1)});
        t.app.Frame();
    }
    t.app.PointerUp({start.x, 0});
    t.app.Frame();
    const float lineHeight = t.runtime().textMetrics().LineHeight(t.runtime().gui().skin.label.fontSize);
    const auto& margin = t.runtime().gui().skin.label.margin;
    EXPECT_FLOAT_EQ(scroll.y, 202 * lineHeight + margin.top + margin.bottom - view.h) << "stops at the content's end";
    texts = DrawnTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "行199"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "第一行"), 0);
}

}  // namespace
