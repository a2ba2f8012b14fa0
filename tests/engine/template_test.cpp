/*
 * Checks that instantiating a template gives a new object below the given parent, at a world
 * position, with its own scale and rotation reset. The probe notes its position on waking, which
 * shows that placing comes before Awake.
 */
#include <gtest/gtest.h>

#include "engine/Template.h"
#include "tests/support/TestApp.h"

namespace {

struct Probe : engine::Component {
    int woke = 0;
    engine::Vec2 positionAtAwake;
    void Awake() override {
        ++woke;
        positionAtAwake = transform().position();
    }
};

TEST(Template, ACopyIsPlacedBelowItsParentAtAWorldPositionWithUnitScale) {
    testing_support::TestApp t;
    auto& rt = t.runtime();
    auto& parent = rt.CreateObject("parent");
    parent.transform().localPosition = {10, 20};
    parent.transform().localScale = {2, 2};
    // Scale and rotation are set to unusual values so that the reset is visible.
    const engine::Template original = [](engine::Runtime& runtime, engine::GameObject& under) -> engine::GameObject& {
        auto& object = runtime.CreateObject("copy", &under);
        object.transform().localScale = {3, 3};
        object.transform().localRotation = 45;
        object.AddComponent<Probe>();
        return object;
    };
    auto& first = engine::Instantiate(original, rt, {14, 30}, parent);
    auto& second = engine::Instantiate(original, rt, {0, 0}, parent);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.parent(), &parent);
    EXPECT_EQ(first.transform().position(), (engine::Vec2{14, 30}));
    // World position less the parent's, divided by its scale: (14 - 10) / 2 = 2 and (30 - 20) / 2
    // = 5.
    EXPECT_EQ(first.transform().localPosition, (engine::Vec2{2, 5}));
    EXPECT_EQ(first.transform().localScale, (engine::Vec2{1, 1}));
    EXPECT_EQ(first.transform().localRotation, 0);
    // It wakes once, already in place.
    auto& probe = *first.GetComponent<Probe>();
    EXPECT_EQ(probe.woke, 1);
    EXPECT_EQ(probe.positionAtAwake, (engine::Vec2{14, 30}));
}

}  // namespace
