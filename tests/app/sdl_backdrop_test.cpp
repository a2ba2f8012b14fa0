// What lies under a mask over the whole canvas is kept while it stays the same: a frame painted
// from the kept pixels is the frame painted afresh, and a change under the mask is painted. What
// the kept pixels show stays rendered and decoded meanwhile.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "engine/Log.h"
#include "platform/sdl/DrawListPainter.h"
#include "platform/sdl/FontLocator.h"

namespace {

using engine::DrawCommand;

constexpr int kSize = 48;

DrawCommand Fill(engine::Rect rect, engine::Color color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Rect;
    command.rect = rect;
    command.color = color;
    return command;
}

// Under the mask: two fills, the second one `under` apart; above it: one `above` apart.
engine::DrawList Frame(float under, float above) {
    engine::DrawList list;
    list.clearColor = {0.1f, 0.2f, 0.3f, 1};
    list.commands = {Fill({4, 4, 20, 20}, {0.9f, 0.5f, 0.1f, 1}), Fill({10 + under, 12, 16, 16}, {0.2f, 0.8f, 0.4f, 0.6f}),
                     Fill({-10, -10, 100, 100}, {0.05f, 0.05f, 0.08f, 0.96f}),
                     Fill({20, 20 + above, 10, 10}, {1, 1, 1, 0.5f})};
    return list;
}

// A software renderer painting draw lists into its own surface.
struct Painted {
    Painted() {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer = SDL_CreateSoftwareRenderer(surface.get());
        textures = std::make_unique<platform::sdl::TextureStore>(renderer, log);
        text = std::make_unique<platform::sdl::TextCache>(renderer);
        painter = std::make_unique<platform::sdl::DrawListPainter>(renderer, surface.get(), *textures, *text);
    }
    ~Painted() {
        painter.reset();
        text.reset();
        textures.reset();
        SDL_DestroyRenderer(renderer);
    }
    // One frame as the program paints it: the caches end the frame after the painter.
    void PaintFrame(const engine::DrawList& list) {
        Paint(list);
        text->EndFrame();
        textures->EndFrame();
    }
    std::vector<Uint32> Paint(const engine::DrawList& list) {
        engine::Vec2 size{kSize, kSize};
        painter->Paint(list, size, platform::sdl::Fit::Of(size, size));
        SDL_RenderFlush(renderer);
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        return {pixels, pixels + kSize * kSize};
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
    SDL_Renderer* renderer = nullptr;
    engine::Log log;
    std::unique_ptr<platform::sdl::TextureStore> textures;
    std::unique_ptr<platform::sdl::TextCache> text;
    std::unique_ptr<platform::sdl::DrawListPainter> painter;
};

std::vector<Uint32> PaintedAfresh(const engine::DrawList& list) { return Painted().Paint(list); }

constexpr size_t kPicture = 16 * 16 * 4;
constexpr size_t kKeptPixels = kSize * kSize * 4;

// Opaque 16 x 16 pictures, known to the painter's store.
std::vector<engine::TextureId> WritePictures(Painted& painted, const std::filesystem::path& folder, int count) {
    std::vector<engine::TextureId> pictures;
    for (int i = 0; i < count; ++i) {
        const std::filesystem::path file = folder / (std::to_string(i) + ".png");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 10, 200, 30));
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
        pictures.push_back(painted.textures->LoadTexture(file).id);
    }
    return pictures;
}

DrawCommand Sprite(engine::TextureId picture) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Sprite;
    command.rect = {2, 2, 16, 16};
    command.color = engine::Color::White();
    command.texture = picture;
    return command;
}

TEST(Backdrop, FramesPaintedFromTheKeptPixelsMatchFramesPaintedAfresh) {
    // (moved under the mask, moved above it): each frame after the first two is compared with
    // the same list painted by a painter of its own.
    const std::pair<float, float> frames[] = {{0, 0}, {0, 0}, {0, 3}, {0, 6}, {5, 6}, {5, 6}, {5, 1}, {0, 1}, {0, 2}};
    Painted painted;
    for (auto [under, above] : frames) {
        engine::DrawList list = Frame(under, above);
        EXPECT_EQ(painted.Paint(list), PaintedAfresh(list)) << "under " << under << ", above " << above;
    }
}

TEST(Backdrop, TheKeptPixelsServeOnlyWhileWhatIsUnderTheMaskStaysTheSame) {
    engine::DrawList recoloured = Frame(2, 4);
    recoloured.commands[0].color.r = 0.8f;
    engine::DrawList clearedOtherwise = Frame(2, 4);
    clearedOtherwise.clearColor.g = 0.9f;
    struct Step {
        engine::DrawList list;
        bool reused;
    };
    const Step steps[] = {
        {Frame(0, 0), false}, {Frame(0, 0), false},  // the same for two frames: kept from now on
        {Frame(0, 4), true},  {Frame(2, 4), false},  // moved under the mask
        {Frame(2, 4), false}, {Frame(2, 4), true},   {recoloured, false}, {Frame(2, 4), false},
        {Frame(2, 4), false}, {Frame(2, 4), true},   {clearedOtherwise, false},
    };
    Painted painted;
    ASSERT_NE(painted.painter->backdrop(), nullptr);
    for (size_t i = 0; i < std::size(steps); ++i) {
        painted.Paint(steps[i].list);
        EXPECT_EQ(painted.painter->backdrop()->reused(), steps[i].reused) << "step " << i;
    }
}

// The frame after a long time under a mask (an ad closing) finds the line and the picture under
// it as they were: the kept pixels count as drawing them.
TEST(Backdrop, WhatTheKeptPixelsShowStaysRenderedAndDecoded) {
    ASSERT_EQ(TTF_Init(), 0);
    Painted painted;
    std::string searched;
    std::optional<platform::sdl::FontFace> face = platform::sdl::FindTraditionalChineseFont(searched);
    ASSERT_TRUE(face) << searched;
    std::string error;
    ASSERT_TRUE(painted.text->SetFace(*face, error)) << error;
    app_test::TempDirectory folder;
    // Under the mask, drawn once elsewhere, above the mask.
    const std::vector<engine::TextureId> pictures = WritePictures(painted, folder.path(), 3);
    painted.textures->SetMemoryBudget(kKeptPixels + 2 * kPicture);

    engine::DrawList list = Frame(0, 0);
    DrawCommand picture = Sprite(pictures[0]);
    DrawCommand line;
    line.kind = DrawCommand::Kind::Text;
    line.rect = {0, 20, 48, 20};
    line.color = engine::Color::White();
    line.text = "廣告";
    line.fontSize = 14;
    list.commands.insert(list.commands.begin() + 1, {picture, line});
    painted.PaintFrame(list);
    const platform::sdl::TextTexture* rendered = painted.text->Render(line.text, 14);
    ASSERT_NE(rendered, nullptr);
    const SDL_Texture* lineTexture = rendered->texture;
    painted.textures->Get(pictures[1]);
    for (int i = 0; i < 300; ++i) painted.PaintFrame(list);
    ASSERT_TRUE(painted.painter->backdrop()->reused());

    picture.texture = pictures[2];  // drawn above the mask: room is made for it
    list.commands.push_back(picture);
    painted.PaintFrame(list);
    EXPECT_EQ(painted.textures->decodeCount(), 3u);
    EXPECT_EQ(painted.text->Render(line.text, 14)->texture, lineTexture) << "the line was not rendered again";
    painted.textures->Get(pictures[0]);
    EXPECT_EQ(painted.textures->decodeCount(), 3u) << "the picture under the mask was kept, the one drawn before it went";
    painted.textures->Get(pictures[1]);
    EXPECT_EQ(painted.textures->decodeCount(), 4u);
    painted.painter.reset();
    painted.text.reset();
    TTF_Quit();
}

// The kept pixels outlast a long time without a mask (the next ad of a run finds them) and give
// their memory back when the picture store needs room and they served longer ago than its pictures
// were drawn.
TEST(Backdrop, TheKeptPixelsStayUntilThePictureStoreWantsTheirRoom) {
    Painted painted;
    app_test::TempDirectory folder;
    const std::vector<engine::TextureId> pictures = WritePictures(painted, folder.path(), 2);
    painted.textures->SetMemoryBudget(kKeptPixels + kPicture);
    painted.PaintFrame(Frame(0, 0));
    painted.PaintFrame(Frame(0, 0));
    ASSERT_TRUE(painted.painter->backdrop()->holdsPixels());

    engine::DrawList unmasked = Frame(0, 0);
    unmasked.commands.resize(2);
    unmasked.commands.push_back(Sprite(pictures[0]));
    for (int i = 0; i < 600; ++i) painted.PaintFrame(unmasked);
    EXPECT_TRUE(painted.painter->backdrop()->holdsPixels()) << "no room was wanted";

    unmasked.commands.push_back(Sprite(pictures[1]));
    painted.PaintFrame(unmasked);
    EXPECT_FALSE(painted.painter->backdrop()->holdsPixels());
    painted.textures->Get(pictures[0]);
    EXPECT_EQ(painted.textures->decodeCount(), 2u) << "both pictures fit in the room given back";
}

}  // namespace
