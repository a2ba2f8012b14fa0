// Decoding pictures on the desktop backend: PNGs read straight into the texture layout give the
// pixels SDL_image and a conversion give, and a worker told to stop leaves nothing undone.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "AppTestSupport.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/PngReader.h"

namespace {

using platform::sdl::PngRead;
using platform::sdl::SurfacePtr;

// A pattern no two neighbouring pixels share, saved as RGBA, RGB or a palette PNG.
enum class Kind { Rgba, Rgb, Palette };
void WritePattern(const std::filesystem::path& file, Kind kind) {
    SurfacePtr pattern(SDL_CreateRGBSurfaceWithFormat(0, 60, 44, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    auto* pixels = static_cast<Uint32*>(pattern->pixels);
    // A row of 60 pixels is 240 bytes and needs no padding, so one index can run through all rows.
    // Pixel 1 gets alpha 7, red 37, green 11 and blue 1.
    for (int i = 0; i < 60 * 44; ++i)
        pixels[i] = static_cast<Uint32>(i * 7 % 256) << 24 | static_cast<Uint32>(i * 37 % 256) << 16 |
                    static_cast<Uint32>(i * 11 % 256) << 8 | static_cast<Uint32>(i % 256);
    // RGB24 drops the alpha and INDEX8 makes SDL_image write a palette, so the format of the
    // surface decides the kind of PNG.
    const Uint32 format = kind == Kind::Rgba  ? SDL_PIXELFORMAT_ARGB8888
                          : kind == Kind::Rgb ? SDL_PIXELFORMAT_RGB24
                                              : SDL_PIXELFORMAT_INDEX8;
    SurfacePtr saved(SDL_ConvertSurfaceFormat(pattern.get(), format, 0), SDL_FreeSurface);
    ASSERT_TRUE(saved);
    ASSERT_EQ(IMG_SavePNG(saved.get(), file.c_str()), 0);
}

// What SDL_image decodes, in the layout the texture store keeps.
SurfacePtr ThroughSdlImage(const std::filesystem::path& file, bool opaque) {
    SurfacePtr loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // Both layouts take four bytes a pixel; RGB888 leaves one of them unused. SamePixels relies on
    // that width.
    return {SDL_ConvertSurfaceFormat(loaded.get(), opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 0),
            SDL_FreeSurface};
}

// Formats and sizes must agree before any bytes are compared. Rows are compared one at a time
// because the pitches may differ, and for RGB888 the unused byte has to match too.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.format->format != b.format->format || a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch, static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                        static_cast<size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

TEST(PngReader, ReadsRgbAndRgbaToThePixelsOfSdlImageAndLeavesOtherPicturesToIt) {
    app_test::TempDirectory folder;
    struct Case {
        Kind kind;
        PngRead::Outcome outcome;
        bool opaque;
    };
    for (const Case& c : {Case{Kind::Rgba, PngRead::Outcome::Decoded, false}, Case{Kind::Rgb, PngRead::Outcome::Decoded, true},
                          Case{Kind::Palette, PngRead::Outcome::NotHandled, false}}) {
        auto file = folder / ("pattern" + std::to_string(static_cast<int>(c.kind)) + ".png");
        WritePattern(file, c.kind);
        PngRead read = platform::sdl::ReadPng(file);
        // ReadPng hands back a raw pointer that the caller must free. Taking it over here, ahead
        // of the ASSERT, frees it on every way out.
        SurfacePtr owned(read.surface, SDL_FreeSurface);
        ASSERT_EQ(read.outcome, c.outcome) << file;
        // Whoever decodes it, the decoder gives SDL_image's pixels.
        platform::sdl::DecodedPicture decoded = platform::sdl::DecodePicture(file);
        ASSERT_TRUE(decoded.surface) << file;
        EXPECT_EQ(decoded.opaque, c.opaque) << file;
        EXPECT_TRUE(SamePixels(*decoded.surface, *ThroughSdlImage(file, c.opaque))) << file;
        // The palette picture has no surface from ReadPng, so for it only the decoder's result can
        // be compared.
        if (read.surface) {
            EXPECT_TRUE(SamePixels(*read.surface, *decoded.surface)) << file;
        }
    }
}

// The shipped artwork uses every row filter; each picture comes out as SDL_image decodes it.
TEST(PngReader, ShippedPicturesMatchSdlImage) {
    const std::filesystem::path content = std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content/Image";
    for (const char* name : {"Picture/friend_room.png", "UI/date_card.png", "UI/dialog_box.png"}) {
        PngRead read = platform::sdl::ReadPng(content / name);
        SurfacePtr owned(read.surface, SDL_FreeSurface);
        ASSERT_EQ(read.outcome, PngRead::Outcome::Decoded) << name;
        // The picture's own opaque flag picks the layout to compare with, so a wrong flag shows up
        // as a different format or different pixels.
        EXPECT_TRUE(SamePixels(*read.surface, *ThroughSdlImage(content / name, read.opaque))) << name;
    }
}

TEST(PngReader, StopsBeforeARowWhenToldAndLeavesPixelsCutShortToSdlImage) {
    app_test::TempDirectory folder;
    auto file = folder / "cut.png";
    WritePattern(file, Kind::Rgb);
    // The flag is set before reading starts, which makes the stop certain and not a matter of
    // timing.
    std::atomic<bool> stop = true;
    PngRead stopped = platform::sdl::ReadPng(file, &stop);
    EXPECT_EQ(stopped.outcome, PngRead::Outcome::Stopped);
    EXPECT_FALSE(stopped.surface);
    // The two zeros ask for the picture's own size, as for the first seven requests in the decoder
    // test below.
    EXPECT_TRUE(platform::sdl::DecodePicture(file, 0, 0, &stop).stopped);

    // The closing chunk takes 12 of the 40 bytes and the pixel chunk's checksum 4, so 24 bytes of
    // compressed pixels go as well. The header stays whole.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 40);  // into the pixels
    PngRead cut = platform::sdl::ReadPng(file);
    EXPECT_EQ(cut.outcome, PngRead::Outcome::NotHandled) << "SDL_image says what is wrong";
    EXPECT_FALSE(cut.surface);
    platform::sdl::DecodedPicture decoded = platform::sdl::DecodePicture(file);
    EXPECT_FALSE(decoded.surface);
    EXPECT_FALSE(decoded.error.empty());
}

TEST(PictureDecoder, StoppedWhileDecodingLeavesEveryPictureAskedForToTake) {
    app_test::TempDirectory folder;
    auto file = folder / "pattern.png";
    WritePattern(file, Kind::Rgba);
    platform::sdl::PictureDecoder decoder;
    // Only key 8 asks for another size, half of 60 x 44, so that a scaled request goes through the
    // stop too.
    for (uint32_t key = 1; key <= 8; ++key) decoder.Request(key, file, key == 8 ? 30 : 0, key == 8 ? 22 : 0);
    decoder.Start();
    // Stopping right after the start leaves the worker at an unpredictable point: pictures may be
    // finished, half done or not begun. Take must return a whole one in each case.
    decoder.Stop();
    for (uint32_t key = 1; key <= 8; ++key) {
        platform::sdl::DecodedPicture picture = decoder.Take(key);
        ASSERT_TRUE(picture.surface) << key;
        EXPECT_FALSE(picture.stopped) << key;
        EXPECT_EQ(picture.surface->w, key == 8 ? 30 : 60) << key;
    }
}

}  // namespace
