// Pictures on the desktop backend: sizes from headers, decoding on first draw, the memory budget,
// painting what shows.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AppTestSupport.h"
#include "PngPixels.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/PictureHeader.h"
#include "platform/sdl/TextureStore.h"

namespace {

// Writes small pictures to a temporary folder and draws them through a TextureStore on a software
// renderer. LoadTexture reads only the size; the pixels are decoded when Get, GetScaled or
// GetMirrored first needs them, or earlier by a worker after DecodeAhead. EndFrame closes a frame,
// and the frames since a picture was drawn or hinted decide what is dropped once the memory budget
// is full. The tests follow this through the store's counters and compare drawn pixels. The last
// test paints a scene through the whole app and reads a screenshot.
void WritePicture(const std::filesystem::path& file, int w, int h, bool transparent) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, w, h, transparent ? 32 : 24, transparent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, transparent ? 128 : 255));
    if (file.extension() == ".jpg")
        IMG_SaveJPG(surface, file.c_str(), 90);
    else
        IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

TEST(PictureHeader, ReadsTheSizeOfPngAndJpegWithoutDecoding) {
    app_test::TempDirectory folder;
    WritePicture(folder / "wide.png", 48, 20, true);
    WritePicture(folder / "tall.jpg", 24, 72, false);
    // The signature is correct and what follows is not, so recognising a PNG by its signature
    // alone would not pass.
    app_test::WriteFile(folder / "broken.png", "\x89PNG\r\n\x1a\nnot a header");
    app_test::WriteFile(folder / "text.jpg", "hello");

    auto png = platform::sdl::ReadPictureSize(folder / "wide.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 48);
    EXPECT_EQ(png->height, 20);
    auto jpeg = platform::sdl::ReadPictureSize(folder / "tall.jpg");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width, 24);
    EXPECT_EQ(jpeg->height, 72);
    for (const char* name : {"broken.png", "text.jpg", "missing.png"})
        EXPECT_FALSE(platform::sdl::ReadPictureSize(folder / name)) << name;
}

// Draws into a 64 x 64 surface in memory, so no window is needed. The store is built on first use,
// after the renderer it needs.
class Textures : public testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_TRUE(renderer_);
    }
    void TearDown() override {
        // The store goes first because its textures belong to the renderer, and SDL_Quit comes
        // after everything SDL made.
        store_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        SDL_Quit();
    }
    platform::sdl::TextureStore& Store() {
        // A test that resets store_ gets a new, empty store here on its next call, with counters
        // at zero and the default settings.
        if (!store_) store_ = std::make_unique<platform::sdl::TextureStore>(renderer_, log_);
        return *store_;
    }
    // Ends frames, a millisecond apart, until a picture the worker decoded ahead has been uploaded.
    void EndFramesUntilUploaded() {
        // The time limit keeps a worker that never delivers from hanging the test. The loop then
        // simply ends, so the caller's own checks have to notice. It waits for the store's first
        // such picture only, because it stops at any count above zero.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Store().decodedAheadCount() == 0 && std::chrono::steady_clock::now() < deadline) {
            Store().EndFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    app_test::TempDirectory folder_;
    engine::Log log_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::sdl::TextureStore> store_;
};

TEST_F(Textures, DecodesOnFirstDrawAndKeepsOpaquePicturesWithoutAlpha) {
    WritePicture(folder_ / "opaque.png", 16, 16, false);
    WritePicture(folder_ / "clear.png", 16, 16, true);
    auto opaque = Store().LoadTexture(folder_ / "opaque.png");
    auto clear = Store().LoadTexture(folder_ / "clear.png");
    EXPECT_EQ(opaque.width, 16);
    // The width is already known although nothing has been decoded.
    EXPECT_EQ(Store().decodeCount(), 0u);

    platform::sdl::LoadedTexture drawn = Store().Get(opaque.id);
    ASSERT_TRUE(drawn.texture);
    EXPECT_TRUE(drawn.opaque);
    Uint32 format = 0;
    SDL_QueryTexture(drawn.texture, &format, nullptr, nullptr, nullptr);
    // The texture itself must lack an alpha channel; the opaque flag alone would not show that.
    EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(format));
    EXPECT_FALSE(Store().Get(clear.id).opaque);
    EXPECT_EQ(Store().decodeCount(), 2u);
    // A second draw uses the texture that is there and decodes nothing.
    Store().Get(opaque.id);
    EXPECT_EQ(Store().decodeCount(), 2u);
}

TEST_F(Textures, PictureThatCannotBeDecodedDrawsNothingAndIsReportedOnce) {
    auto file = folder_ / "cut.png";
    WritePicture(file, 16, 16, false);
    // The signature takes 8 bytes and the header chunk 25, so 40 bytes keep both and only 7 bytes
    // of what follows.
    std::filesystem::resize_file(file, 40);  // the header survives, the pixels do not
    int errors = 0;
    log_.AddHandler([&](engine::LogLevel, const std::string& line) {
        // The comparison gives 0 or 1, so only lines that name this file are counted.
        errors += line.find("Cannot decode the picture \"" + file.string() + "\"") != std::string::npos;
    });
    auto cut = Store().LoadTexture(file);
    ASSERT_NE(cut.id, 0u);
    EXPECT_FALSE(Store().Get(cut.id).texture);
    // The second draw must remember the failure: it neither returns a texture nor logs another
    // line.
    EXPECT_FALSE(Store().Get(cut.id).texture);
    EXPECT_EQ(errors, 1);
}

TEST_F(Textures, DropsTheLeastRecentlyDrawnPastTheBudgetAndDecodesItAgainWhenDrawn) {
    std::vector<engine::TextureId> ids;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        WritePicture(folder_ / name, 32, 32, false);
        ids.push_back(Store().LoadTexture(folder_ / name).id);
    }
    // Opaque pictures also take four bytes a pixel in memory, which makes 4096 bytes for each.
    constexpr size_t kPicture = 32 * 32 * 4;
    Store().SetMemoryBudget(2 * kPicture);
    for (engine::TextureId id : ids) {  // one picture a frame: room is made before decoding
        Store().Get(id);
        EXPECT_LE(Store().residentBytes(), 2 * kPicture);
        Store().EndFrame();
    }
    // The first two fill the budget and the third pushes out the first, so the second and third
    // remain after three decodes.
    EXPECT_EQ(Store().residentBytes(), 2 * kPicture);
    EXPECT_EQ(Store().decodeCount(), 3u);
    Store().Get(ids[1]);  // still resident
    EXPECT_EQ(Store().decodeCount(), 3u);
    EXPECT_TRUE(Store().Get(ids[0]).texture);  // dropped, decoded again
    EXPECT_EQ(Store().decodeCount(), 4u);

    // What is drawn in a frame stays, even over the budget.
    Store().SetMemoryBudget(0);
    // All three are drawn within one frame, so with a budget of 0 none may go at its end. The next
    // frame draws nothing, and its end drops them all.
    for (engine::TextureId id : ids) Store().Get(id);
    Store().EndFrame();
    EXPECT_EQ(Store().residentBytes(), 3 * kPicture);
    Store().EndFrame();
    EXPECT_EQ(Store().residentBytes(), 0u);
}

TEST_F(Textures, AHintForAResidentPictureKeepsItFromBeingTheNextDropped) {
    std::vector<engine::TextureId> ids;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        WritePicture(folder_ / name, 32, 32, false);
        ids.push_back(Store().LoadTexture(folder_ / name).id);
    }
    Store().SetMemoryBudget(2 * 32 * 32 * 4);
    Store().Get(ids[0]);
    Store().EndFrame();
    Store().Get(ids[1]);
    Store().EndFrame();
    // An empty size asks for the whole picture. It is already in memory, so the hint only renews
    // its place in the order of dropping.
    Store().DecodeAhead(ids[0], {});  // drawn longest ago, but known to come
    Store().Get(ids[2]);
    Store().Get(ids[0]);
    // Without the hint, the third picture would have pushed out the first, and drawing that again
    // would be a fourth decode.
    EXPECT_EQ(Store().decodeCount(), 3u) << "the one drawn since went instead";
}

TEST_F(Textures, AHintAtAnotherSizeReplacesTheOneOnItsWay) {
    WritePicture(folder_ / "a.png", 32, 32, false);
    Store().KeepScaledCopies(1);
    auto picture = Store().LoadTexture(folder_ / "a.png");
    // The worker is started only further down, so this request is sure to be waiting still when
    // the next one replaces it.
    Store().DecodeAhead(picture.id, {16, 16});  // a tile, still queued
    Store().DecodeAhead(picture.id, {});         // then the whole picture comes
    // The tile's 16 * 16 * 4 = 1024 bytes must be taken off again when the whole picture's 4096
    // are counted.
    EXPECT_EQ(Store().residentBytes(), 32u * 32 * 4) << "only the latest counts";
    Store().StartDecodingAhead();
    EXPECT_TRUE(Store().Get(picture.id).texture);
    EXPECT_EQ(Store().decodedAheadCount(), 1u);
    EXPECT_EQ(Store().decodeCount(), 1u) << "the tile was never decoded";
}

TEST_F(Textures, PicturesDecodedAheadAreUploadedWhenDrawnAndCountTowardTheBudgetFromTheHint) {
    std::vector<engine::TextureId> ids;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        WritePicture(folder_ / name, 32, 32, false);
        ids.push_back(Store().LoadTexture(folder_ / name).id);
    }
    constexpr size_t kPicture = 32 * 32 * 4;
    Store().SetMemoryBudget(2 * kPicture);
    Store().StartDecodingAhead();
    Store().DecodeAhead(ids[0], {});
    // The bytes are reserved when the hint is given, whether or not the worker has finished.
    EXPECT_EQ(Store().residentBytes(), kPicture);
    platform::sdl::LoadedTexture drawn = Store().Get(ids[0]);  // waits for the worker when it is still decoding
    ASSERT_TRUE(drawn.texture);
    EXPECT_TRUE(drawn.opaque);
    EXPECT_EQ(Store().decodedAheadCount(), 1u);
    // Uploading moves the reserved bytes to the texture; counting them twice would give 8192.
    EXPECT_EQ(Store().residentBytes(), kPicture);
    Store().Get(ids[1]);
    Store().EndFrame();

    // A hint never drops what the last frames drew: it is let go.
    Store().DecodeAhead(ids[2], {});
    EXPECT_EQ(Store().residentBytes(), 2 * kPicture);
    // Only the second picture is drawn in these frames, so the first grows old enough to be
    // dropped for a hint.
    for (int i = 0; i < 3; ++i) {
        Store().Get(ids[1]);
        Store().EndFrame();
    }
    Store().DecodeAhead(ids[2], {});  // now the picture drawn longest ago makes room
    EXPECT_EQ(Store().residentBytes(), 2 * kPicture);
    EXPECT_TRUE(Store().Get(ids[2]).texture);
    // The first and third came from the worker and the second was decoded by its draw: two decoded
    // ahead among three decodes in all.
    EXPECT_EQ(Store().decodedAheadCount(), 2u);
    EXPECT_EQ(Store().decodeCount(), 3u);

    // One decoded ahead and never drawn makes room for what is drawn.
    Store().EndFrame();
    Store().EndFrame();
    Store().EndFrame();
    Store().DecodeAhead(ids[0], {});
    // The worker's picture is left undrawn for a few frames. The two draws after that must still
    // find room within the budget.
    for (int i = 0; i < 3; ++i) Store().EndFrame();
    Store().Get(ids[1]);
    Store().Get(ids[2]);
    EXPECT_LE(Store().residentBytes(), 2 * kPicture);
}

TEST_F(Textures, APictureAskedForAheadLongAgoMakesWayForPicturesDrawnSinceUnlessAskedAgain) {
    const char* names[] = {"hinted.png", "a.png", "b.png", "c.png"};
    for (const char* name : names) WritePicture(folder_ / name, 32, 32, false);
    // The two rounds differ only in whether the hint is repeated just before the last picture
    // needs room.
    for (bool again : {false, true}) {
        // A fresh store with a budget of three pictures, the first one asked for ahead and uploaded.
        store_.reset();
        std::vector<engine::TextureId> ids;
        for (const char* name : names) ids.push_back(Store().LoadTexture(folder_ / name).id);
        Store().SetMemoryBudget(3 * 32 * 32 * 4);
        Store().StartDecodingAhead();
        Store().DecodeAhead(ids[0], {});
        EndFramesUntilUploaded();
        // Long enough for the first hint to lose its hold while the other two pictures are drawn
        // in every frame. With few frames the hint would still count, as the next test shows.
        for (int i = 0; i < 700; ++i) {
            Store().Get(ids[1]);
            Store().Get(ids[2]);
            Store().EndFrame();
        }
        if (again) Store().DecodeAhead(ids[0], {});
        Store().Get(ids[3]);
        EXPECT_TRUE(Store().Get(ids[0]).texture);
        // Each of the four pictures is decoded once. A fifth decode means that the hinted one was
        // dropped for the last and had to be read again.
        EXPECT_EQ(Store().decodeCount(), again ? 4u : 5u)
            << (again ? "asked again, it outlasts them" : "asked once, it made way and is decoded again");
    }
}

TEST_F(Textures, APictureDecodedAheadIsUploadedAtAFramesEndAndUntilDrawnRanksAsAHint) {
    const char* names[] = {"hinted.png", "a.png", "b.png", "c.png", "d.png"};
    std::vector<engine::TextureId> ids;
    for (const char* name : names) {
        WritePicture(folder_ / name, 32, 32, false);
        ids.push_back(Store().LoadTexture(folder_ / name).id);
    }
    Store().SetMemoryBudget(3 * 32 * 32 * 4);
    Store().StartDecodingAhead();
    Store().DecodeAhead(ids[0], {});
    EndFramesUntilUploaded();
    ASSERT_EQ(Store().decodedAheadCount(), 1u) << "uploaded at the end of a frame, not drawn yet";
    // The last two draws each need room and must take it from pictures drawn earlier in this loop,
    // not from the uploaded one that has yet to be drawn.
    for (size_t i : {1, 2, 3, 4}) {  // four pictures in a budget of three, the hint among them
        Store().Get(ids[i]);
        Store().EndFrame();
    }
    EXPECT_TRUE(Store().Get(ids[0]).texture);
    // One decode by the worker and four by the draws; a sixth would mean the hinted picture had
    // been dropped.
    EXPECT_EQ(Store().decodeCount(), 5u) << "the uploaded hint stayed";
}

TEST_F(Textures, APictureDrawnAtTwoSizesInEachFrameKeepsACopyOfEachAndAPassingSizeMakesWay) {
    WritePicture(folder_ / "button.png", 40, 20, true);
    auto button = Store().LoadTexture(folder_ / "button.png");
    Store().KeepScaledCopies(1);
    for (int frame = 0; frame < 4; ++frame) {
        ASSERT_TRUE(Store().GetScaled(button.id, 30, 15).texture);
        ASSERT_TRUE(Store().GetScaled(button.id, 20, 10).texture);
        Store().EndFrame();
    }
    // Two scalings over four frames: each size is made once and then reused, and neither copy
    // pushes the other out.
    EXPECT_EQ(Store().scaleCount(), 2u);
    // A popping size changes every frame: it takes the copy not drawn in the frame, never the
    // other one drawn in it.
    for (int size = 11; size < 15; ++size) {
        Store().GetScaled(button.id, 30, 15);
        Store().GetScaled(button.id, 2 * size, size);
        Store().EndFrame();
    }
    // The two from before and one for each of the four passing sizes; the 30 x 15 copy is never
    // made again.
    EXPECT_EQ(Store().scaleCount(), 6u);
    // What remains is the picture itself, the steady copy and the last passing one: 800 + 450 +
    // 392 pixels of four bytes, 6568 bytes.
    EXPECT_EQ(Store().residentBytes(), (40u * 20 + 30 * 15 + 28 * 14) * 4);
}

// Pixels of the texture drawn unblended at the top-left corner of the software target.
std::vector<Uint32> DrawnPixels(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h) {
    SDL_Rect area{0, 0, w, h};
    // Without blending the texture's own alpha reaches the target, so a comparison of the results
    // covers alpha as well as colour.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, nullptr, &area);
    std::vector<Uint32> pixels(static_cast<size_t>(w * h));
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

// A 60 x 44 pattern that linear scaling or mirroring cannot get right by chance, opaque or with alpha.
void WritePattern(const std::filesystem::path& file, bool transparent) {
    SDL_Surface* pattern = SDL_CreateRGBSurfaceWithFormat(0, 60, 44, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(pattern->pixels);
    for (int i = 0; i < 60 * 44; ++i)
        pixels[i] = static_cast<Uint32>(i * 7 % 256) << 24 | static_cast<Uint32>(i * 37 % 256) << 16 |
                    static_cast<Uint32>(i * 11 % 256) << 8 | static_cast<Uint32>(i % 256);
    // RGB24 has no alpha, so the conversion makes the file opaque while the colours stay the same.
    SDL_Surface* saved = transparent ? pattern : SDL_ConvertSurfaceFormat(pattern, SDL_PIXELFORMAT_RGB24, 0);
    IMG_SavePNG(saved, file.c_str());
    // In the transparent case both pointers name one surface, which must be freed only once.
    if (saved != pattern) SDL_FreeSurface(saved);
    SDL_FreeSurface(pattern);
}

TEST_F(Textures, APictureAskedForAheadAtAnotherSizeIsDecodedToItWithTheRenderersOwnScaling) {
    for (bool transparent : {false, true}) {
        auto file = folder_ / (transparent ? "clear.png" : "opaque.png");
        WritePattern(file, transparent);
        store_.reset();
        // SDL reads this hint when a texture is created, so it must be set before the store makes
        // any.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the game draws
        Store().KeepScaledCopies(0.5f);
        // The same file is loaded twice so that one entry can come from the worker at 23 x 17
        // while the other is scaled when drawn.
        auto ahead = Store().LoadTexture(file);
        auto drawn = Store().LoadTexture(file);
        ASSERT_TRUE(Store().DrawsScaledCopy(ahead.id, 23, 17));
        EXPECT_FALSE(Store().DrawsScaledCopy(ahead.id, 60, 44)) << "its own size";
        Store().StartDecodingAhead();
        // Hints are given in canvas units and multiplied by the 0.5 set above: 46 becomes 23 and
        // 34 becomes 17, the size that GetScaled asks for in pixels. Otherwise the worker's copy
        // would not serve that draw.
        Store().DecodeAhead(ahead.id, {46, 34});  // canvas units: 23 x 17 pixels
        EXPECT_EQ(Store().residentBytes(), 23u * 17 * 4) << "the full size is never kept";
        platform::sdl::LoadedTexture fromAhead = Store().GetScaled(ahead.id, 23, 17);
        ASSERT_TRUE(fromAhead.texture);
        EXPECT_EQ(fromAhead.opaque, !transparent);
        EXPECT_EQ(Store().decodedAheadCount(), 1u);
        // Still 1564 bytes after the upload, so the full picture's 10560 were not kept beside the
        // copy.
        EXPECT_EQ(Store().residentBytes(), 23u * 17 * 4);
        platform::sdl::LoadedTexture byRenderer = Store().GetScaled(drawn.id, 23, 17);
        ASSERT_TRUE(byRenderer.texture);
        // The pixels must be equal, not merely close, so that a picture looks the same whichever
        // way its copy was made.
        EXPECT_EQ(DrawnPixels(renderer_, fromAhead.texture, 23, 17), DrawnPixels(renderer_, byRenderer.texture, 23, 17))
            << (transparent ? "with alpha" : "opaque");
    }
    // Takes the hint back, so that textures created after this test get the default scaling again.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
}

// The whole target after the picture is blended at a tint over a backdrop, as a sprite is drawn.
std::vector<Uint32> BlendedOverBackdrop(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h, bool flip) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 90, 60, 200, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Uneven colour and alpha factors, so that a copy which handled tint or transparency
    // differently would show in the result.
    SDL_SetTextureColorMod(texture, 255, 220, 255);
    SDL_SetTextureAlphaMod(texture, 200);
    // Placed off the corner, yet the largest size still fits: 3 + 60 and 5 + 44 both stay within
    // 64. The whole target is read back, so pixels painted outside this area would be found too.
    SDL_Rect area{3, 5, w, h};
    SDL_RenderCopyEx(renderer, texture, nullptr, &area, 0, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    std::vector<Uint32> pixels(64 * 64);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 64 * 4);
    return pixels;
}

TEST_F(Textures, APictureDrawnMirroredIsDrawnFromACopyMirroredOnceToTheRenderersOwnPixels) {
    WritePattern(folder_ / "clear.png", true);
    WritePattern(folder_ / "opaque.png", false);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the game draws
    Store().KeepScaledCopies(1);
    auto clear = Store().LoadTexture(folder_ / "clear.png");
    auto opaque = Store().LoadTexture(folder_ / "opaque.png");
    // First the picture's own size, which needs no scaled copy, then a smaller one, which does.
    for (auto [w, h] : {std::pair{60, 44}, std::pair{23, 17}}) {
        platform::sdl::LoadedTexture full = Store().Get(clear.id);
        platform::sdl::LoadedTexture mirrored = Store().GetMirrored(clear.id, w, h);
        ASSERT_TRUE(mirrored.texture);
        EXPECT_EQ(Store().GetMirrored(clear.id, w, h).texture, mirrored.texture) << "made once";
        // The copy drawn plainly must equal the full picture mirrored, and where needed scaled, by
        // the renderer in one step.
        EXPECT_EQ(BlendedOverBackdrop(renderer_, mirrored.texture, w, h, false),
                  BlendedOverBackdrop(renderer_, full.texture, w, h, true))
            << w << " x " << h;
    }
    // That is (2640 + 2 * 391) * 4 = 13688 bytes. The mirrored copy at 60 x 44 is no longer
    // counted, because the one at 23 x 17 took its place.
    EXPECT_EQ(Store().residentBytes(), (60u * 44 + 2u * 23 * 17) * 4)
        << "in the budget: the picture, its scaled copy and one mirrored copy (the last size)";
    EXPECT_FALSE(Store().GetMirrored(opaque.id, 60, 44).texture) << "the renderer mirrors opaque pictures itself";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
}

TEST_F(Textures, APictureThatCannotBeDecodedAheadIsReportedWhenDrawn) {
    auto file = folder_ / "cut.png";
    WritePicture(file, 16, 16, false);
    std::filesystem::resize_file(file, 40);
    int errors = 0;
    log_.AddHandler([&](engine::LogLevel, const std::string& line) {
        errors += line.find("Cannot decode the picture \"" + file.string() + "\"") != std::string::npos;
    });
    auto cut = Store().LoadTexture(file);
    // The worker is not started in this test, so the request is still waiting when Get asks for
    // the picture.
    Store().DecodeAhead(cut.id, {});
    EXPECT_FALSE(Store().Get(cut.id).texture);
    EXPECT_FALSE(Store().Get(cut.id).texture);
    // A hint for a picture already known to be bad must neither reserve memory nor add a second
    // line to the log.
    Store().DecodeAhead(cut.id, {});
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Store().residentBytes(), 0u);
}

}  // namespace

// An opaque full-canvas picture darkened by a grey tint, over another picture: the shade is
// SDL's modulation to the pixel, nothing under it shows, and the bars stay black.
TEST(PaintedPictures, AGreyShadeOverTheWholeCanvasGivesTheModulatedColours) {
    static constexpr int kKeep = 250;  // 200 * 250 / 255 rounds down to 196, not to 195 as / 256 would
    app_test::TempDirectory content;
    WritePicture(content / "Image/front.png", 720, 1280, false);
    WritePicture(content / "Image/under.png", 720, 1280, true);
    // The first width leaves no bars and the second leaves 40 pixels on each side, so the shade is
    // checked with the canvas at both positions.
    for (int width : {720, 800}) {
        platform::prefs::MemoryPrefs prefs;
        engine::Log log;
        platform::sdl::SdlAppOptions options;
        options.window.offscreen = true;
        options.window.width = width;
        options.window.height = 1280;
        auto backend = platform::sdl::SdlApp::Open(options, content.path(), prefs, log);
        ASSERT_TRUE(backend);
        backend->runtime().RegisterScene("Shade", [](engine::Runtime& runtime) {
            auto& root = runtime.CreateObject("Canvas");
            root.AddComponent<engine::Canvas>();
            // The later object is painted over the earlier one, so the opaque picture must come
            // last to cover the other.
            for (const char* name : {"Image/under", "Image/front"}) {
                auto& picture = runtime.CreateObject(name, &root);
                auto& image = picture.AddComponent<engine::Image>();
                image.sprite = runtime.resources().LoadSprite(name);
                image.color = {kKeep / 255.0f, kKeep / 255.0f, kKeep / 255.0f, 1};
                picture.transform().size = {720, 1280};
            }
        });
        backend->runtime().LoadScene("Shade");
        for (int i = 0; i < 2; ++i) backend->Frame(engine::kFixedFrameTime);
        std::string error;
        ASSERT_TRUE(backend->SaveScreenshot(content / "shot.png", error)) << error;
        app_test::PngPixels shot(content / "shot.png");
        int left = (width - 720) / 2;
        // Whole-number division rounds down: 10, 200 and 30 become 9, 196 and 29.
        auto shaded = [](int channel) { return channel * kKeep / 255; };
        // The first pixel, the middle and the last pixel of the canvas, so a shade that stops
        // short at an edge is caught.
        for (auto [x, y] : {std::pair{left, 0}, {left + 360, 640}, {left + 719, 1279}}) {
            app_test::Rgb c = shot.At(x, y);
            EXPECT_EQ(c.r, shaded(10)) << width << " at " << x << "," << y;
            EXPECT_EQ(c.g, shaded(200)) << width << " at " << x << "," << y;
            EXPECT_EQ(c.b, shaded(30)) << width << " at " << x << "," << y;
        }
        if (left > 0) {
            // The pixel just outside the canvas is tested on green, the strongest channel of the
            // picture, where any spill would show most.
            EXPECT_EQ(shot.At(left - 1, 640).g, 0) << "the bars are black";
        }
    }
}
