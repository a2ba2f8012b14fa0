// Every control a player can press on every screen of the tour: at least 88 x 88 canvas units,
// at least 8 apart from its neighbours, and inside the panel it belongs to.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/readability/ScreenTour.h"

namespace readability {
namespace {

constexpr float kMinimumSide = 88;
constexpr float kMinimumGap = 8;

bool Contains(engine::Rect outer, engine::Rect inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Negative when they overlap.
float Gap(engine::Rect a, engine::Rect b) {
    const float dx = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
    const float dy = std::max(b.y - (a.y + a.h), a.y - (b.y + b.h));
    return std::max(dx, dy);
}

TEST(Readability, EveryControlIsLargeEnoughAndApartFromItsNeighbours) {
    std::string error;
    const auto& tour = Tour(error);
    if (tour.empty()) GTEST_SKIP() << error;
    int checked = 0;
    for (const Stop& stop : tour) {
        const auto& controls = stop.pressables;
        for (size_t i = 0; i < controls.size(); ++i) {
            const Pressable& control = controls[i];
            ++checked;
            EXPECT_TRUE(control.rect.w >= kMinimumSide && control.rect.h >= kMinimumSide)
                << stop.name << ": " << control.name << " is " << control.rect.w << " x " << control.rect.h;
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const Pressable& other = controls[j];
                if (IsBackdrop(control.rect) || IsBackdrop(other.rect)) continue;
                if (Contains(control.rect, other.rect) || Contains(other.rect, control.rect)) continue;
                // A row a scrolling list cuts takes presses only where it shows.
                EXPECT_GE(Gap(control.shown, other.shown), kMinimumGap)
                    << stop.name << ": " << control.name << " and " << other.name << " are "
                    << Gap(control.shown, other.shown) << " apart";
            }
        }
    }
    EXPECT_GT(checked, 30) << "the tour found hardly any control";
}

// Nothing a player presses sticks out of the page or dialog panel it belongs to.
TEST(Readability, EveryControlStaysInsideItsPanel) {
    std::string error;
    const auto& tour = Tour(error);
    if (tour.empty()) GTEST_SKIP() << error;
    for (const Stop& stop : tour)
        for (const Pressable& control : stop.pressables)
            if (control.panel) {
                const engine::Rect& p = *control.panel;
                EXPECT_TRUE(Contains(p, control.shown))
                    << stop.name << ": " << control.name << " at " << control.shown.x << ", " << control.shown.y << " ("
                    << control.shown.w << " x " << control.shown.h << ") is not inside its panel at " << p.x << ", "
                    << p.y << " (" << p.w << " x " << p.h << ")";
            }
}

}  // namespace
}  // namespace readability
