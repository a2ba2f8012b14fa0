/*
 * Checks the seeded random source and the swipe detector, both without an app. The random tests
 * run two generators side by side and compare their draws; the swipe test feeds press, hold and
 * release states in turn and expects a result at the release alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "engine/input/SwipeDetector.h"

namespace {

TEST(RandomTest, SameSeedSameDrawsWithinTheirBounds) {
    engine::Random a;
    engine::Random b;
    a.Seed(42);
    b.Seed(42);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        // a and b must draw in the same order, int then float, or their sequences would drift
        // apart.
        const int value = a.Range(0, 9);
        EXPECT_EQ(value, b.Range(0, 9));
        seen.insert(value);
        const float f = a.Range(-2.5f, 2.5f);
        EXPECT_EQ(f, b.Range(-2.5f, 2.5f));
        EXPECT_GE(f, -2.5f);
        EXPECT_LE(f, 2.5f);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "the upper bound of an int range is excluded";
    // Equal bounds give the bound, although the upper one is otherwise excluded for ints.
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_EQ(a.Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, DefaultSeedIsFixed) {
    engine::Random a;
    engine::Random b;
    b.Seed(engine::Random::kDefaultSeed);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(SwipeDetectorTest, HorizontalTravelBeyondTheThreshold) {
    struct Case {
        float fromX, toX;
        std::optional<engine::SwipeDirection> expected;
    };
    // Only travel greater than 100 counts: 500 to 399 is 101, 500 to 400 is not enough.
    const Case cases[] = {
        {500, 399, engine::SwipeDirection::Left},
        {400, 501, engine::SwipeDirection::Right},
        {500, 400, std::nullopt},  // exactly the threshold
        {400, 500, std::nullopt},
        {450, 440, std::nullopt},
    };
    for (const Case& c : cases) {
        engine::SwipeDetector swipe;
        engine::InputState down;
        down.pointerDown = down.pointerHeld = true;
        down.pointerPosition = {c.fromX, 600};
        EXPECT_EQ(swipe.Update(down, 100), std::nullopt);
        engine::InputState held = down;
        held.pointerDown = false;
        // The height changes by hundreds here and at the release; only x decides.
        held.pointerPosition = {c.toX, 100};
        EXPECT_EQ(swipe.Update(held, 100), std::nullopt) << "nothing before the release";
        engine::InputState up;
        up.pointerUp = true;
        up.pointerPosition = {c.toX, 900};
        EXPECT_EQ(swipe.Update(up, 100), c.expected) << c.fromX << " -> " << c.toX;
        EXPECT_EQ(swipe.Update(up, 100), std::nullopt) << "a release without its press is no swipe";
    }
}

}  // namespace
