// What lies under a mask over the whole canvas is kept while it stays the same: a frame painted
// from the kept pixels is the frame painted afresh, and a change under the mask is painted.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "platform/sdl/DrawListPainter.h"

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

}  // namespace
