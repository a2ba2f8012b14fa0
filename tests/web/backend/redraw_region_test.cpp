// What the page's canvas draws again between two frames.
#include <gtest/gtest.h>

#include <vector>

#include "platform/web/RedrawRegion.h"

namespace {

using engine::DrawCommand;
using platform::web::ChangedAreas;
using platform::web::CommandPixels;
using platform::web::PixelRect;

const PixelRect kCanvas{0, 0, 720, 1280};

DrawCommand Sprite(engine::Rect rect, engine::TextureId texture = 1) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.rect = rect;
    c.texture = texture;
    return c;
}

// Scale 1 makes pixels equal to the rect's units, and the text size can be 0 by 0 because these
// lists hold only sprites.
std::vector<PixelRect> Changed(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& after) {
    return ChangedAreas(before, after, [](const DrawCommand& c) { return CommandPixels(c, 1, 0, 0); }, kCanvas);
}

// One area has to contain all of r; two that cover it between them don't count.
bool Covers(const std::vector<PixelRect>& areas, const PixelRect& r) {
    for (const PixelRect& a : areas)
        if (a.x <= r.x && a.y <= r.y && a.x + a.w >= r.x + r.w && a.y + a.h >= r.y + r.h) return true;
    return false;
}

TEST(RedrawRegion, OnlyWhatChangedIsDrawnAgain) {
    const std::vector<DrawCommand> room{Sprite({0, 0, 720, 1280}, 1), Sprite({100, 100, 50, 50}, 2),
                                        Sprite({500, 900, 60, 60}, 3)};
    EXPECT_TRUE(Changed(room, room).empty()) << "nothing changed, nothing drawn";

    std::vector<DrawCommand> moved = room;
    // A sprite's pixels reach one further on each side: 100 to 150 becomes 99 to 151, and after
    // the move 109 to 161. The two overlap, so one area comes back.
    moved[1].rect.x = 110;
    std::vector<PixelRect> areas = Changed(room, moved);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_TRUE(Covers(areas, {99, 99, 52, 52}) && Covers(areas, {109, 99, 52, 52})) << "where it was and where it is";
    EXPECT_FALSE(areas[0].Overlaps({500, 900, 60, 60}));

    std::vector<DrawCommand> tinted = room;
    tinted[2].color.a = 0.5f;
    EXPECT_TRUE(Covers(Changed(room, tinted), {499, 899, 62, 62}));

    // Something added among the others marks only itself; what follows it keeps its pairs.
    std::vector<DrawCommand> added = room;
    added.insert(added.begin() + 1, Sprite({300, 300, 10, 10}, 4));
    EXPECT_EQ(Changed(room, added), (std::vector<PixelRect>{{299, 299, 12, 12}}));
    // The order is now room[0], the sprite at 300, room[1], the one at 600, room[2], so added[4]
    // is the old last sprite. Its area spans both places, from 899 to 971, 72 high.
    added.insert(added.begin() + 3, Sprite({600, 100, 10, 10}, 5));
    added[4].rect.y = 910;
    areas = Changed(room, added);
    EXPECT_TRUE(Covers(areas, {299, 299, 12, 12}) && Covers(areas, {599, 99, 12, 12}) && Covers(areas, {499, 899, 62, 72}));
    EXPECT_FALSE(Covers(areas, {99, 99, 52, 52})) << "added before and after it, and the last one moved";
    // A command drawn twice, once taken away: the pairs keep their order, so the copy left is
    // paired with one of them and the other's place is marked.
    std::vector<DrawCommand> twice = room;
    twice.insert(twice.begin() + 2, room[1]);
    EXPECT_TRUE(Covers(Changed(twice, room), {99, 99, 52, 52}));

    EXPECT_EQ(Changed(room, {room[0]}), Changed({room[0]}, room)) << "taken away as added";
    std::vector<DrawCommand> faded = room;
    // The picture fills the canvas, so its extra pixel on each side would lie outside; the area is
    // cut to kCanvas.
    faded[0].color.a = 0.9f;
    EXPECT_EQ(Changed(room, faded), std::vector<PixelRect>{kCanvas}) << "most of the canvas: all of it";
}

TEST(RedrawRegion, AreasAreManyOnlyWhenFarApart) {
    std::vector<DrawCommand> before;
    // Sprites 20 wide, placed every 30, leave gaps of 10, or 8 with the extra pixels, close enough
    // to be joined.
    for (int i = 0; i < 20; ++i) before.push_back(Sprite({static_cast<float>(i * 30), 600, 20, 20}, 2));
    std::vector<DrawCommand> after = before;
    for (auto& c : after) c.rect.y += 4;
    EXPECT_EQ(Changed(before, after).size(), 1u) << "a row of neighbours moving is one area";
    after = before;
    after[0].rect.y = 0;
    after[19].rect.y = 1200;
    EXPECT_EQ(Changed(before, after).size(), 4u) << "where each of two far ones was and is, apart";
}

TEST(RedrawRegion, PixelsOfACommand) {
    struct Case {
        const char* what;
        DrawCommand command;
        float scale;
        PixelRect pixels;
    };
    DrawCommand turned = Sprite({100, 100, 200, 100});
    turned.rotation = 90;
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = "第一章";
    text.fontSize = 40;
    text.rect = {100, 100, 50, 40};
    DrawCommand boxed = text;
    boxed.rect = {100, 100, 500, 300};
    // Scaling comes before rounding: x from 10 to 110 becomes 16.25 to 178.75, goes out to 16 and
    // 179, and the extra pixel gives 15 and a width of 165.
    const Case cases[] = {
        {"a picture, out to whole pixels and one more", Sprite({10.5f, 20.25f, 100, 50}), 1, {9, 19, 103, 53}},
        {"scaled to the canvas's pixels", Sprite({10, 20, 100, 50}), 1.625f, {15, 31, 165, 84}},
        {"turned about its centre", turned, 1, {149, 49, 102, 202}},
        {"a text as wide as its line and a fifth of its size beyond", text, 1, {91, 89, 178, 62}},
        {"a short line in a large box: the line alone", boxed, 1, {91, 219, 178, 62}},
    };
    // 160 by 44 is the size of the text line. A fifth of font size 40 is 8, and with the extra
    // pixel x is 100 - 9 = 91 and the width 160 + 18 = 178. The line is centred in the box's
    // height: in the one 300 high it starts at 228, so the area starts at 219.
    for (const Case& c : cases) EXPECT_EQ(CommandPixels(c.command, c.scale, 160, 44), c.pixels) << c.what;
}

}  // namespace
