// The edge of every control a player can press on every screen of the tour stands out from what
// surrounds it by at least 3:1. A control's shape is where the frame differs from the same frame
// drawn without the controls; along its outline, each pixel takes the strongest contrast found
// within a few pixels inside (a frame drawn along the outline, or the face within it), against what lies
// there without the control. The outline's tenth percentile is the control's ratio, so a few
// soft corner pixels neither pass nor fail a control alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/readability/Luminance.h"
#include "tests/readability/ScreenTour.h"

namespace readability {
namespace {

constexpr double kEdgeRatio = 3.0;
constexpr int kReach = 6;  // pixels inside the outline that may carry its contrast: a frame, or the face inside it

struct Edge {
    double ratio = 0;
    int outline = 0;  // pixels on the outline
};

Edge Measure(const Stop& stop, const Pressable& control) {
    const auto& frame = stop.frame;
    const auto& around = stop.withoutControls;
    const int x0 = std::max(0, static_cast<int>(control.rect.x) - 1);
    const int y0 = std::max(0, static_cast<int>(control.rect.y) - 1);
    const int x1 = std::min(frame.width, static_cast<int>(control.rect.x + control.rect.w) + 2);
    const int y1 = std::min(frame.height, static_cast<int>(control.rect.y + control.rect.h) + 2);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return {};
    auto offset = [&](int x, int y) {
        return (static_cast<size_t>(y0 + y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x0 + x)) * 3;
    };
    // The control's own pixels, each with its contrast against what is there without it.
    std::vector<double> ratio(static_cast<size_t>(w * h), 0);
    auto drawn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && ratio[static_cast<size_t>(y * w + x)] > 0;
    };
    // Where a scrolling list cuts the control off, the cut is the list's edge, not the control's.
    auto cutAway = [&](int x, int y) {
        const engine::Vec2 point{static_cast<float>(x0 + x) + 0.5f, static_cast<float>(y0 + y) + 0.5f};
        return control.rect.Contains(point) && !control.shown.Contains(point);
    };
    auto edgeAt = [&](int x, int y) { return !drawn(x, y) && !cutAway(x, y); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = offset(x, y);
            int difference = 0;
            for (size_t c = 0; c < 3; ++c) difference += std::abs(frame.rgb[at + c] - around.rgb[at + c]);
            if (difference > 0) ratio[static_cast<size_t>(y * w + x)] = Ratio(LuminanceAt(frame, at), LuminanceAt(around, at));
        }
    std::vector<double> outline;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!drawn(x, y) || cutAway(x, y) ||
                !(edgeAt(x - 1, y) || edgeAt(x + 1, y) || edgeAt(x, y - 1) || edgeAt(x, y + 1)))
                continue;
            double strongest = 0;
            for (int dy = -kReach; dy <= kReach; ++dy)
                for (int dx = -kReach; dx <= kReach; ++dx)
                    if (drawn(x + dx, y + dy)) strongest = std::max(strongest, ratio[static_cast<size_t>((y + dy) * w + x + dx)]);
            outline.push_back(strongest);
        }
    if (outline.empty()) return {1, 0};
    auto tenth = outline.begin() + static_cast<std::ptrdiff_t>(outline.size() / 10);
    std::nth_element(outline.begin(), tenth, outline.end());
    return {*tenth, static_cast<int>(outline.size())};
}

// A 40 x 40 paper screen with one 20 x 20 control in the middle: its face, and a frame along its
// edge when `frame` is set.
Stop OneControl(std::array<uint8_t, 3> face, std::optional<std::array<uint8_t, 3>> frame) {
    constexpr std::array<uint8_t, 3> kPaper{255, 245, 230};
    constexpr int kSide = 40;
    Stop stop;
    stop.withoutControls = {kSide, kSide, {}};
    for (int i = 0; i < kSide * kSide; ++i) stop.withoutControls.rgb.insert(stop.withoutControls.rgb.end(), kPaper.begin(), kPaper.end());
    stop.frame = stop.withoutControls;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x) {
            const bool onFrame = frame && (x < 14 || x >= 26 || y < 14 || y >= 26);
            const auto& colour = onFrame ? *frame : face;
            std::copy(colour.begin(), colour.end(), stop.frame.rgb.begin() + (y * kSide + x) * 3);
        }
    stop.pressables.push_back({"Control", {10, 10, 20, 20}, {10, 10, 20, 20}, {"Control"}, std::nullopt});
    return stop;
}

TEST(ControlEdge, ShowsWhereTheFaceOrAFrameStandsOutFromWhatSurroundsIt) {
    constexpr std::array<uint8_t, 3> kWhite{255, 255, 255}, kInk{92, 64, 56}, kRose{179, 69, 97}, kPaper{255, 245, 230};
    struct Case {
        const char* what;
        std::array<uint8_t, 3> face;
        std::optional<std::array<uint8_t, 3>> frame;
        bool passes;
    };
    const Case cases[] = {
        {"a white field on paper", kWhite, std::nullopt, false},
        {"the same field framed in ink", kWhite, kInk, true},
        {"a deep rose button", kRose, std::nullopt, true},
        {"a frame as pale as the paper around an ink face", kInk, kWhite, true},
        {"nothing drawn at all", kPaper, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const Stop stop = OneControl(c.face, c.frame);
        EXPECT_EQ(Measure(stop, stop.pressables[0]).ratio >= kEdgeRatio, c.passes) << c.what;
    }
}

TEST(Readability, EveryControlsEdgeStandsOutFromItsSurroundings) {
    std::string error;
    const auto& tour = Tour(error);
    if (tour.empty()) GTEST_SKIP() << error;
    int measured = 0;
    for (const Stop& stop : tour)
        for (const Pressable& control : stop.pressables) {
            if (IsBackdrop(control.rect)) continue;
            const Edge edge = Measure(stop, control);
            ++measured;
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%.2f:1", edge.ratio);
            EXPECT_GE(edge.ratio, kEdgeRatio) << stop.name << ": the edge of " << control.name << " is " << ratio
                                              << (edge.outline ? "" : " (nothing of it shows)") << ", needs 3:1";
        }
    EXPECT_GT(measured, 30) << "the tour measured hardly any control";
}

}  // namespace
}  // namespace readability
