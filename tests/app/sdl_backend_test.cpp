// The desktop backend, offscreen: the same drawing code as the window, into memory.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "PngPixels.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlApp.h"

namespace {

using app_test::PngPixels;
using app_test::Rgb;

// Opens the SDL backend offscreen, loads small scenes built in code and steps them frame by frame
// with a fixed time. Drawing is checked by saving a screenshot and counting or sampling its
// pixels, input by feeding pointer, key and SDL events and running the frame that handles them.
// Tests of the text cache call it directly and end its frames by hand, so they control what counts
// as drawn lately. Scene positions are measured upwards from the middle of a 720 x 1280 canvas,
// screenshot pixels downwards from the top left.
constexpr engine::Rect kLineBox{60, 1020, 600, 120};  // canvas rectangle of the probe's text

void WriteSolidPng(const std::filesystem::path& file, Uint8 r, Uint8 g, Uint8 b) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, r, g, b));
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

// A full-canvas blue picture under one line of white Chinese text.
void BuildProbeScene(engine::Runtime& runtime) {
    auto& root = runtime.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    auto& picture = runtime.CreateObject("Picture", &root);
    // The sprite is named without its extension; SetUp writes it as Image/blue.png in the content
    // folder.
    picture.AddComponent<engine::Image>().sprite = runtime.resources().LoadSprite("Image/blue");
    picture.transform().size = {720, 1280};
    auto& line = runtime.CreateObject("Line", &root);
    auto& text = line.AddComponent<engine::Text>();
    text.text = "你好，世界";
    text.fontSize = 60;
    text.alignment = engine::TextAnchor::MiddleCenter;
    line.transform().size = {kLineBox.w, kLineBox.h};
    // Turns the box's top-down position into an offset from the canvas centre: its middle is at
    // 1020 + 60 = 1080, so y is 640 - 1080 = -440. x is 0 because 60 + 600 / 2 = 360 is already
    // the middle.
    line.transform().localPosition = {0, 640 - (kLineBox.y + kLineBox.h / 2)};
}

class OffscreenBackend : public testing::Test {
protected:
    void SetUp() override {
        WriteSolidPng(content_ / "Image/blue.png", 0, 0, 255);
        platform::sdl::SdlAppOptions options;
        options.window.offscreen = true;
        backend_ = platform::sdl::SdlApp::Open(options, content_.path(), prefs_, log_);
        ASSERT_TRUE(backend_);
        backend_->runtime().RegisterScene("Probe", BuildProbeScene);
        backend_->runtime().LoadScene("Probe");
    }

    // Members are destroyed in reverse order, so the backend goes first, while the log, prefs and
    // folder it was opened with still exist. Keep backend_ last.
    app_test::TempDirectory content_;
    platform::prefs::MemoryPrefs prefs_;
    engine::Log log_;
    std::unique_ptr<platform::sdl::SdlApp> backend_;
};

bool IsBlue(Rgb c) { return c.b > 200 && c.r < 40 && c.g < 40; }
// Blue is left out because the background has it in full. White text over blue raises red and
// green with its coverage, so pixels at least about half covered count as ink.
bool IsTextInk(Rgb c) { return c.r > 128 && c.g > 128; }

TEST_F(OffscreenBackend, DrawsPicturesAndChineseTextIntoTheScreenshot) {
    ASSERT_TRUE(backend_->text().face()) << "no Traditional Chinese font (install fonts-noto-cjk)";
    for (int i = 0; i < 3; ++i) backend_->Frame(engine::kFixedFrameTime);
    std::string error;
    ASSERT_TRUE(backend_->SaveScreenshot(content_ / "shot.png", error)) << error;

    PngPixels shot(content_ / "shot.png");
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.width(), 720);
    EXPECT_EQ(shot.height(), 1280);
    EXPECT_TRUE(IsBlue(shot.At(5, 5)));
    EXPECT_TRUE(IsBlue(shot.At(360, 500)));
    // The box has 600 * 120 = 72000 pixels, so the ink must lie between 1440 and 36000: enough for
    // real glyphs, too little for a filled block.
    int box = static_cast<int>(kLineBox.w * kLineBox.h);
    int ink = shot.Count(60, 1020, 600, 120, IsTextInk);
    EXPECT_GT(ink, box / 50) << "the text line holds hardly any drawn text";
    EXPECT_LT(ink, box / 2);
    // Stops at row 1000, 20 rows above the text's box.
    EXPECT_EQ(shot.Count(0, 0, 720, 1000, IsTextInk), 0) << "ink outside the text's line";
}

TEST_F(OffscreenBackend, LosingTheFocusPausesTheGameAndLetsTheScreenSaverRun) {
    backend_->Frame(engine::kFixedFrameTime);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "held off while playing";
    // A posted change is looked at only after the next Frame, which is where it takes effect.
    backend_->PostFocusChange(false);
    backend_->Frame(engine::kFixedFrameTime);
    EXPECT_TRUE(backend_->runtime().IsPausedFor(engine::PauseReason::Away));
    EXPECT_EQ(backend_->runtime().time().deltaTime(), 0.0f);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    backend_->PostFocusChange(true);
    backend_->Frame(engine::kFixedFrameTime);
    EXPECT_FALSE(backend_->runtime().IsPaused());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(OffscreenBackend, MeasuresTextWithTheFaceItDraws) {
    ASSERT_TRUE(backend_->text().face());
    platform::sdl::TextCache& text = backend_->text();
    // The samples mix scripts, emoji and joined emoji sequences, so measuring has to switch faces
    // at the same places as rendering does.
    for (const char* sample : {"你好，世界", "Bunny 兔子 42", "ABC", "兔🐰 Bunny", "❤️👨‍👩‍👧 ok", "소녀 กขค ابت"}) {
        const platform::sdl::TextTexture* line = text.Render(sample, 40);
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(text.MeasureWidth(sample, 40), line->width, 1.0) << sample;
    }
    EXPECT_NEAR(text.MeasureWidth("兔", 40), 40, 1.0) << "ideographs advance one em";
}

// Names are typed with emoji and in every script: what the CJK face lacks comes from another face.
TEST_F(OffscreenBackend, DrawsEmojiInColourAndOtherScriptsWithoutBoxes) {
    ASSERT_TRUE(backend_->text().face());
    backend_->Frame(engine::kFixedFrameTime);
    // The text changes after a frame has already drawn the old line, so the next frame must pick
    // up the new string.
    backend_->runtime().Find("Line")->GetComponent<engine::Text>()->text = "兔😀";
    backend_->Frame(engine::kFixedFrameTime);
    std::string error;
    ASSERT_TRUE(backend_->SaveScreenshot(content_ / "emoji.png", error)) << error;
    PngPixels shot(content_ / "emoji.png");
    // The low blue limit shuts out both the blue background and the white ideograph, leaving only
    // the emoji's own colour.
    auto isYellow = [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 100; };
    EXPECT_GT(shot.Count(60, 1020, 600, 120, isYellow), 200) << "the smiling face is drawn in its colours";

    platform::sdl::TextCache& text = backend_->text();
    const float box = text.MeasureWidth("\u0378", 40);  // no face has it: the missing-glyph box
    ASSERT_GT(box, 0);
    // Each sample has three characters, so a line drawn wholly as missing-glyph boxes would be
    // exactly 3 * box wide.
    for (const char* sample : {"กขค", "अआइ", "אבג", "ابت", "ΩЖ😀"})
        EXPECT_NE(text.MeasureWidth(sample, 40), 3 * box) << sample << " is drawn as boxes";
    // A zero-width space, a byte order mark and a zero-width joiner follow the ideograph; the
    // width must be that of the ideograph alone.
    EXPECT_EQ(text.MeasureWidth("兔\u200B\uFEFF\u200D", 40), text.MeasureWidth("兔", 40))
        << "marks that draw nothing take no room";
}

// A scene's lines are there again when it comes back; past the budget the line drawn in the
// fewest frames goes first, and a line drawn in the last frame stays.
TEST_F(OffscreenBackend, KeepsLinesWithinItsBudgetTheLeastDrawnGoingFirst) {
    ASSERT_TRUE(backend_->text().face());
    platform::sdl::TextCache& text = backend_->text();
    // Gives this line five drawn frames against one for the next line, which decides later which
    // of the two has to go.
    for (int frame = 0; frame < 5; ++frame) {
        text.Render("日記", 32);
        text.EndFrame();
    }
    text.Render("相簿", 32);
    for (int i = 0; i < 600; ++i) text.EndFrame();
    EXPECT_EQ(text.cachedTextures(), 2u) << "kept after they stop being drawn";

    // The budget becomes exactly what the two lines take now, so a third line forces one out.
    text.KeepLinesWithin(text.lineBytes());
    const size_t rendered = text.renderCount();
    text.Render("設定", 32);
    text.EndFrame();
    EXPECT_EQ(text.cachedTextures(), 2u);
    text.Render("日記", 32);
    text.Render("設定", 32);
    // The count was read before the new line was first rendered, and that is the one extra render.
    // Had the line with five frames gone instead, drawing it again would make it two.
    EXPECT_EQ(text.renderCount(), rendered + 1) << "the line drawn in one frame went";

    text.KeepLinesWithin(0);
    // This ends the frame in which both lines were drawn, so they outlive even a budget of zero.
    // The next EndFrame closes a frame without drawing, and both go.
    text.EndFrame();
    EXPECT_EQ(text.cachedTextures(), 2u) << "lines drawn in the last frame stay";
    text.EndFrame();
    EXPECT_EQ(text.cachedTextures(), 0u);
}

// Gain numbers come back whenever the player taps again: their lines are never rendered twice.
TEST_F(OffscreenBackend, KeepsGainNumbersRenderedAfterTheyStopBeingDrawn) {
    ASSERT_TRUE(backend_->text().face());
    platform::sdl::TextCache& text = backend_->text();
    // With no room for ordinary lines, whatever outlives the coming frames is kept for being a
    // gain number.
    text.KeepLinesWithin(0);
    const platform::sdl::TextTexture* number = text.Render("+13", 52, {240, 100, 120, 255});
    ASSERT_NE(number, nullptr);
    // None of these counts as a gain number: no plus sign, a leading zero, a letter after the
    // digit, no digits at all.
    for (const char* other : {"日記", "+013", "+1a", "+"}) text.Render(other, 52);
    EXPECT_NE(text.Render("+13", 52), number) << "another colour is another line";
    for (int i = 0; i < 120; ++i) text.EndFrame();
    // The two are the same "+13" in its two colours.
    EXPECT_EQ(text.cachedTextures(), 2u) << "only the gain numbers stay";
    const size_t rendered = text.renderCount();
    // The same pointer comes back, so the entry itself was kept and not made anew.
    EXPECT_EQ(text.Render("+13", 52, {240, 100, 120, 255}), number);
    EXPECT_EQ(text.renderCount(), rendered);

    // Past what is kept, the number drawn longest ago goes first.
    for (int value = 1; value <= 80; ++value) {
        text.Render("+" + std::to_string(value), 40);
        text.EndFrame();
    }
    // 80 new numbers and the two "+13" lines of size 52 make 82, of which 64 stay.
    EXPECT_EQ(text.cachedTextures(), 64u);
    text.Render("+13", 52, {240, 100, 120, 255});
    // The coloured "+13" was among the oldest and had gone, so it is rendered again. The count
    // holds at 64 without an EndFrame, so room is made during Render.
    EXPECT_EQ(text.cachedTextures(), 64u);
}

TEST_F(OffscreenBackend, LetterboxesAWideOutputAndDrawsTheSameCanvas) {
    // The fixture's backend is closed before another is opened, so two never exist side by side.
    backend_.reset();
    platform::sdl::SdlAppOptions options;
    options.window = {true, false, 1440, 1280};
    backend_ = platform::sdl::SdlApp::Open(options, content_.path(), prefs_, log_);
    ASSERT_TRUE(backend_);
    backend_->runtime().RegisterScene("Probe", BuildProbeScene);
    backend_->runtime().LoadScene("Probe");
    backend_->Frame(engine::kFixedFrameTime);
    std::string error;
    ASSERT_TRUE(backend_->SaveScreenshot(content_ / "wide.png", error)) << error;
    PngPixels shot(content_ / "wide.png");
    // The 720 wide canvas keeps its scale in 1440 pixels and leaves a bar of 360 on each side. The
    // picture spans 360 to 1080, so 365 and 1075 fall just inside it and 1085 just outside.
    Rgb bar = shot.At(100, 640);
    EXPECT_EQ(bar.r + bar.g + bar.b, 0) << "the side bars are black";
    EXPECT_TRUE(IsBlue(shot.At(365, 640)));
    EXPECT_TRUE(IsBlue(shot.At(1075, 640)));
    EXPECT_EQ(shot.At(1085, 640).b, 0);
}

// Two name fields, one above the other, each showing its text in a child Text.
class FieldsBackend : public OffscreenBackend {
protected:
    void SetUp() override {
        OffscreenBackend::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function. Without this check the code
        // below would use a null backend_.
        if (HasFatalFailure()) return;
        auto& runtime = backend_->runtime();
        runtime.RegisterScene("Fields", [](engine::Runtime& r) {
            auto& root = r.CreateObject("Canvas");
            root.AddComponent<engine::Canvas>();
            for (auto [name, y] : {std::pair{"UpperField", 200.0f}, std::pair{"LowerField", -200.0f}}) {
                auto& object = r.CreateObject(name, &root);
                object.AddComponent<engine::Image>();
                object.transform().size = {400, 100};
                object.transform().localPosition = {0, y};
                auto& label = r.CreateObject(std::string(name) + "Text", &object);
                label.transform().size = {400, 100};
                object.AddComponent<engine::InputField>().textComponent = &label.AddComponent<engine::Text>();
            }
        });
        runtime.LoadScene("Fields");
        backend_->Frame(engine::kFixedFrameTime);
    }
    // Press and release each get a frame of their own, so the scene sees them one after the other.
    void Tap(engine::Vec2 point) {
        backend_->input().PointerDown(point);
        backend_->Frame(engine::kFixedFrameTime);
        backend_->input().PointerUp(point);
        backend_->Frame(engine::kFixedFrameTime);
    }
    void Compose(const char* text) {
        SDL_Event editing{};
        editing.type = SDL_TEXTEDITING;
        SDL_strlcpy(editing.edit.text, text, sizeof editing.edit.text);
        SDL_PushEvent(&editing);  // through the backend's own event loop
        backend_->Frame(engine::kFixedFrameTime);
    }
    engine::InputField& Field(const char* name) {
        return *backend_->runtime().Find(name)->GetComponent<engine::InputField>();
    }
    // The fields sit 200 above and below the canvas centre at 640, which gives 440 and 840 counted
    // from the top.
    static constexpr engine::Vec2 kUpper{360, 440};
    static constexpr engine::Vec2 kLower{360, 840};
};

TEST_F(FieldsBackend, TurnsSdlTextInputOnOnlyWhileAFieldHasFocus) {
    EXPECT_FALSE(SDL_IsTextInputActive());
    Tap(kUpper);
    EXPECT_TRUE(SDL_IsTextInputActive());
    backend_->input().Text("小兔");
    backend_->Frame(engine::kFixedFrameTime);
    EXPECT_EQ(Field("UpperField").text, "小兔");
    // A point above both fields: the upper one covers rows 390 to 490.
    Tap({360, 100});
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_FALSE(backend_->textInput().active());
}

TEST_F(FieldsBackend, TextBeingComposedIsDroppedWhenTheFieldLosesFocus) {
    Tap(kUpper);
    backend_->input().Text("兔");
    Compose("ㄊㄨ");
    // The label shows the committed text followed by the composition.
    EXPECT_EQ(backend_->runtime().Find("UpperFieldText")->GetComponent<engine::Text>()->text, "兔ㄊㄨ");
    Field("LowerField").text = "小";
    Tap(kLower);
    EXPECT_EQ(backend_->runtime().Find("LowerFieldText")->GetComponent<engine::Text>()->text, "小");
    // A leftover composition would keep Backspace from reaching the field's own text, so the
    // emptied field shows that it was dropped.
    backend_->input().KeyDown(engine::Key::Backspace);
    backend_->Frame(engine::kFixedFrameTime);
    EXPECT_EQ(Field("LowerField").text, "") << "Backspace works: nothing is being composed";
}

TEST(FontLocator, FindsTheTraditionalChineseFaceInsideTheCollection) {
    std::string searched;
    auto face = platform::sdl::FindTraditionalChineseFont(searched);
    ASSERT_TRUE(face) << "searched " << searched;
    ASSERT_EQ(TTF_Init(), 0);
    // A collection file holds several faces. The index picks one, and the family name read back
    // from it proves the locator chose the right one.
    TTF_Font* font = TTF_OpenFontIndex(face->file.c_str(), 20, face->index);
    ASSERT_NE(font, nullptr) << face->file << " face " << face->index;
    EXPECT_STREQ(TTF_FontFaceFamilyName(font), platform::sdl::kTraditionalChineseFamily);
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
