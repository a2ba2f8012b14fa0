// Every text on every screen of the tour, measured against the pixels behind its glyphs: at least
// 4.5:1, or 3:1 for text of 32 px and more. Text behind the shade of a dialog or a page waits
// there and is measured on the screens where it is shown without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tests/readability/Luminance.h"
#include "tests/readability/ScreenTour.h"

namespace readability {
namespace {

constexpr float kLargeText = 32;
constexpr double kNormalRatio = 4.5;
constexpr double kLargeRatio = 3.0;

struct Measure {
    double ratio = 0;
    int glyphPixels = 0;
};

struct Glyph {
    size_t at;       // offset of the pixel's bytes in both frames
    int difference;  // how far the frame moved away from what is behind the text
};

// A glyph is where the frame differs from the frame without texts, outside the lines drawn after
// this one. The text's colour as seen (through whatever translucent layer lies over it) is taken
// from the glyphs' cores, the pixels that moved furthest; it is measured against the pixel behind
// every glyph pixel, and the tenth percentile is the text's ratio, so a stray pixel neither passes
// nor fails a text alone.
Measure Contrast(const Stop& stop, size_t index) {
    const auto& commands = stop.drawList.commands;
    const engine::DrawCommand& text = commands[index];
    std::vector<engine::Rect> later;
    for (size_t i = index + 1; i < commands.size(); ++i)
        if (commands[i].kind == engine::DrawCommand::Kind::Text) later.push_back(commands[i].rect);
    auto underLaterText = [&](int x, int y) {
        const engine::Vec2 point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        return std::any_of(later.begin(), later.end(), [&](const engine::Rect& r) { return r.Contains(point); });
    };
    const auto& frame = stop.frame;
    const auto& bare = stop.withoutText;
    std::vector<Glyph> glyphs;
    int strongest = 0;
    const int x0 = std::max(0, static_cast<int>(text.rect.x)), y0 = std::max(0, static_cast<int>(text.rect.y));
    const int x1 = std::min(frame.width, static_cast<int>(text.rect.x + text.rect.w + 1));
    const int y1 = std::min(frame.height, static_cast<int>(text.rect.y + text.rect.h + 1));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) * 3;
            int difference = 0;
            for (size_t c = 0; c < 3; ++c) difference += std::abs(frame.rgb[at + c] - bare.rgb[at + c]);
            if (difference < 48 || underLaterText(x, y)) continue;  // no glyph here, or hardly any of one
            glyphs.push_back({at, difference});
            strongest = std::max(strongest, difference);
        }
    if (glyphs.size() < 8) return {0, static_cast<int>(glyphs.size())};
    double seen = 0;
    int cores = 0;
    for (const Glyph& glyph : glyphs)
        if (glyph.difference * 10 >= strongest * 8) {
            seen += LuminanceAt(frame, glyph.at);
            ++cores;
        }
    seen /= cores;
    std::vector<double> ratios;
    for (const Glyph& glyph : glyphs) ratios.push_back(Ratio(seen, LuminanceAt(bare, glyph.at)));
    auto tenth = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 10);
    std::nth_element(ratios.begin(), tenth, ratios.end());
    return {*tenth, static_cast<int>(glyphs.size())};
}

// A translucent layer over most of the screen drawn after the text, over its middle: the shade of a
// dialog or a page, behind which the scene waits and is not to be read.
bool UnderShade(const Stop& stop, size_t index) {
    const auto& commands = stop.drawList.commands;
    const engine::Vec2 text = commands[index].rect.Center();
    const float screen = static_cast<float>(stop.frame.width) * static_cast<float>(stop.frame.height);
    for (size_t i = index + 1; i < commands.size(); ++i) {
        const auto& c = commands[i];
        if (c.kind == engine::DrawCommand::Kind::Text || c.color.a >= 1 || c.rect.w * c.rect.h < screen / 2) continue;
        if (c.rect.Contains(text)) return true;
    }
    return false;
}

TEST(Readability, EveryTextStandsOutFromWhatIsBehindIt) {
    std::string error;
    const auto& tour = Tour(error);
    if (tour.empty()) GTEST_SKIP() << error;
    EXPECT_EQ(error, "") << "the tour did not reach every screen";
    int measured = 0;
    for (const Stop& stop : tour)
        for (size_t i = 0; i < stop.drawList.commands.size(); ++i) {
            const auto& command = stop.drawList.commands[i];
            if (command.kind != engine::DrawCommand::Kind::Text || command.text.empty() || UnderShade(stop, i)) continue;
            const Measure measure = Contrast(stop, i);
            if (measure.glyphPixels < 8) continue;  // covered, or faded out
            ++measured;
            const double needed = command.fontSize >= kLargeText ? kLargeRatio : kNormalRatio;
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%.2f:1", measure.ratio);
            EXPECT_GE(measure.ratio, needed) << stop.name << ": " << command.objectName << " \"" << command.text << "\" at "
                                             << command.fontSize << " px is " << ratio << ", needs " << needed << ":1";
        }
    EXPECT_GT(measured, 50) << "the tour measured hardly any text";
}

}  // namespace
}  // namespace readability
