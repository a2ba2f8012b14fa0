// A scripted game gives the same results every time: the whole game, played twice by the shared
// player on the headless backend, draws the same frames and leaves the same store, and both match
// the value kept here. When the game changes on purpose (content, layout, timing), the golden
// value changes with it; the commit that changes it says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string_view>

#include "game/GameApp.h"
#include "tests/game/playthrough_driver.h"
#include "tests/support/BuildNeeds.h"
#include "tests/support/TestApp.h"

namespace {

// 64-bit FNV-1a, fed field by field.
struct Hash {
    uint64_t value = 14695981039346656037ull;
    void Bytes(const void* data, size_t size) {
        for (const auto* byte = static_cast<const unsigned char*>(data); size--; ++byte) {
            value ^= *byte;
            value *= 1099511628211ull;
        }
    }
    // Sizes and ids as 64-bit numbers, so a 32-bit build (the browser's) hashes the same.
    void Text(std::string_view text) {
        Number(static_cast<uint64_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    template <class T>
    void Number(T number) {
        Bytes(&number, sizeof number);
    }
    void Frame(const engine::DrawList& list) {
        for (const auto& c : list.commands) {
            Number(static_cast<int32_t>(c.kind));
            for (float f : {c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.color.r, c.color.g, c.color.b, c.color.a,
                            c.uv.x, c.uv.y, c.uv.w, c.uv.h, c.rotation, c.fontSize})
                Number(f);
            Number(static_cast<uint64_t>(c.texture));
            Number(static_cast<uint8_t>(c.flipX));
            Text(c.text);
            Text(c.objectName);
        }
    }
    void Store(const platform::prefs::PrefsEntries& entries) {
        for (const auto& [key, stored] : entries) {
            Text(key);
            if (const auto* number = std::get_if<int32_t>(&stored)) Number(*number);
            else Text(std::get<std::string>(stored));
        }
    }
};

struct Replay {
    uint64_t frames;
    uint64_t store;
    int steps;
};

// From an empty store through the ending to the second round's main scene.
Replay PlayWholeGame() {
    testing_support::TestApp t;
    game::StartGame(t.runtime());
    playthrough::Driver player(t.app);
    bool ended = false;
    bool secondRound = false;
    player.onScene = [&](const std::string& scene) {
        if (scene == "End") ended = true;
        if (scene == "Main" && ended) secondRound = true;
    };
    Hash frames;
    t.app.afterFrame = [&] { frames.Frame(t.app.drawList()); };
    int steps = 0;
    for (; steps < 200000 && !(secondRound && player.completionNotices > 0); ++steps) player.Step();
    Hash store;
    store.Store(t.prefs.Entries());
    return {frames.value, store.value, steps};
}

TEST(Determinism, TheWholeGamePlayedTwiceDrawsTheSameFramesAndStoresTheSame) {
    BUNNYTAP_NEEDS(desktopFloatingPoint);
    const Replay first = PlayWholeGame();
    const Replay second = PlayWholeGame();
    EXPECT_EQ(first.steps, second.steps);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.store, second.store);
    // Update these on purpose when the game changes, and say why in the commit.
    EXPECT_EQ(first.frames, 0xb156bd2063428b1eu) << std::hex << "frames hash: 0x" << first.frames;
    EXPECT_EQ(first.store, 0x332ec2e78352b311u) << std::hex << "store hash: 0x" << first.store;
}

}  // namespace
