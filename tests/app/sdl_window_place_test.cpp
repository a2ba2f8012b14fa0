// The desktop window comes back where the player left it: what the command line and the remembered
// place decide together, the window file (kept aside when broken), and a real SDL window opened
// at the remembered place.
#include <SDL.h>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "platform/sdl/SdlLogItems.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowFile.h"

namespace {

using platform::sdl::WindowPlacement;
namespace items = platform::sdl::log_items;

// The ids of the log's item lines.
struct ItemLog {
    engine::Log log;
    std::vector<std::string> ids;
    std::vector<std::vector<std::string>> arguments;
    // The handler captures this, so an ItemLog has to stay where it was built. It pushes to both
    // lists together, which keeps arguments[i] belonging to ids[i].
    ItemLog() {
        log.AddHandler([this](engine::LogLevel, const std::string&, const engine::LogItemRef& item) {
            // Plain log lines carry no item id and are left out, so an empty ids list means that
            // no item was logged, not that the log was silent.
            if (item.id.empty()) return;
            ids.emplace_back(item.id);
            arguments.push_back(item.arguments);
        });
    }
    // Compares the id alone; tests that care about the arguments look them up by index.
    bool Has(const engine::LogItem& item) const { return std::find(ids.begin(), ids.end(), item.id) != ids.end(); }
};

// Side by side: the first display covers x 0 to 1919, the second x 1920 to 3199 and only 1024
// rows.
const std::vector<SDL_Rect> kTwoDisplays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

TEST(WindowStart, TheCommandLineWinsAndARememberedPlaceHoldsWhereItFits) {
    // Lies wholly on the second display: 2000 + 540 = 2540 is below 3200, and 100 + 900 = 1000 is
    // below 1024.
    const WindowPlacement onSecond{2000, 100, 540, 900, false};
    struct Case {
        const char* name;
        std::optional<SDL_Point> size;
        bool fullscreen;
        std::optional<WindowPlacement> remembered;
        std::optional<SDL_Point> wantSize;
        std::optional<SDL_Point> wantPosition;
        bool wantFullscreen;
        // Null means that the case must log no item at all.
        const engine::LogItem* logged;
    };
    // An x of 3300 is past the last column, 3199, so the size is kept and the position dropped.
    // 2500 x 1400 exceeds both displays, so both are dropped. A size from the command line also
    // discards the remembered position and full screen, while the full-screen flag keeps the
    // remembered place and overrides only its false.
    const Case cases[] = {
        {"first start", {}, false, {}, {}, {}, false, nullptr},
        {"on the second display", {}, false, onSecond, SDL_Point{540, 900}, SDL_Point{2000, 100}, false, nullptr},
        {"remembered full screen", {}, false, WindowPlacement{10, 10, 400, 700, true}, SDL_Point{400, 700},
         SDL_Point{10, 10}, true, nullptr},
        {"a display gone: centred", {}, false, WindowPlacement{3300, 50, 540, 900, false}, SDL_Point{540, 900}, {},
         false, &items::kWindowOffDisplays},
        {"larger than every display", {}, false, WindowPlacement{0, 0, 2500, 1400, false}, {}, {}, false,
         &items::kWindowLargerThanDisplays},
        {"--window", SDL_Point{360, 640}, false, WindowPlacement{10, 10, 400, 700, true}, SDL_Point{360, 640}, {},
         false, nullptr},
        {"--fullscreen", {}, true, onSecond, SDL_Point{540, 900}, SDL_Point{2000, 100}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh log for each case, so that the count below covers this case alone.
        ItemLog log;
        const auto start = platform::sdl::ChooseWindowStart(c.size, c.fullscreen, c.remembered, kTwoDisplays, log.log);
        // Has to be an ASSERT: the comparison below dereferences start.size, which is undefined
        // when it is empty.
        ASSERT_EQ(start.size.has_value(), c.wantSize.has_value());
        if (c.wantSize) {
            // SDL_Point is a plain C struct without operator==, so the coordinates are compared as
            // pairs.
            EXPECT_EQ(std::pair(start.size->x, start.size->y), std::pair(c.wantSize->x, c.wantSize->y));
        }
        ASSERT_EQ(start.position.has_value(), c.wantPosition.has_value());
        if (c.wantPosition) {
            EXPECT_EQ(std::pair(start.position->x, start.position->y), std::pair(c.wantPosition->x, c.wantPosition->y));
        }
        EXPECT_EQ(start.fullscreen, c.wantFullscreen);
        // The exact count also catches an unexpected extra item, which Has alone would miss.
        EXPECT_EQ(log.ids.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(log.Has(*c.logged));
        }
    }
}

TEST(WindowFile, KeepsThePlaceAcrossRuns) {
    app_test::TempDirectory data;
    ItemLog log;
    platform::sdl::WindowFile first(data.path());
    EXPECT_EQ(first.Read(log.log), std::nullopt) << "first start";
    // The negative x checks that a place left of the origin survives being written and read.
    const WindowPlacement place{-300, 40, 405, 720, true};
    first.Write(place, log.log);
    // A new WindowFile does the reading, so the place has to come from the disk and not from
    // anything the first object holds.
    EXPECT_EQ(platform::sdl::WindowFile(data.path()).Read(log.log), place);
    // Covers the very first Read as well: a missing file is an ordinary first start and is not
    // reported, unlike the empty file in the next test.
    EXPECT_TRUE(log.ids.empty());
}

// A broken file is named in the log and kept aside whole; the next close writes a fresh one.
TEST(WindowFile, ABrokenFileIsNamedAndKeptAside) {
    // Each text fails at a different point: the JSON is cut off, height is absent, width is zero,
    // fullscreen is a number instead of a boolean, or there is nothing to parse.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"x\": 1,"},
        {"a field missing", R"({"x": 1, "y": 2, "width": 300, "fullscreen": false})"},
        {"no width", R"({"x": 1, "y": 2, "width": 0, "height": 500, "fullscreen": false})"},
        {"fullscreen not a flag", R"({"x": 1, "y": 2, "width": 300, "height": 500, "fullscreen": 1})"},
        {"empty", ""},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        app_test::TempDirectory data;
        const auto file = data.path() / "window.json";
        app_test::WriteFile(file, text);
        ItemLog log;
        platform::sdl::WindowFile windowFile(data.path());
        EXPECT_EQ(windowFile.Read(log.log), std::nullopt);
        // Guards the indexing below, which needs at least one logged item.
        ASSERT_TRUE(log.Has(items::kWindowFileUnreadable));
        EXPECT_EQ(log.arguments[0][0], file.string());
        // Argument 0 names the broken file and argument 2 the path it was moved to.
        const std::filesystem::path keptAs = log.arguments[0][2];
        EXPECT_EQ(app_test::ReadFile(keptAs), text);
        // Written through the same object that met the broken file, as happens when a run that
        // started with one closes its window.
        windowFile.Write({1, 2, 300, 500, false}, log.log);
        EXPECT_EQ(app_test::ReadFile(keptAs), text) << "the kept file is never written over";
        // Only asks that some place is read back, which shows that the fresh file is valid again.
        EXPECT_TRUE(platform::sdl::WindowFile(data.path()).Read(log.log));
    }
}

TEST(WindowFile, AFolderInItsPlaceIsMovedAsideWithWhatItHolds) {
    app_test::TempDirectory data;
    // The nested path makes window.json a directory, so it can't be opened as a file.
    app_test::WriteFile(data.path() / "window.json" / "inside", "kept");
    ItemLog log;
    EXPECT_EQ(platform::sdl::WindowFile(data.path()).Read(log.log), std::nullopt);
    ASSERT_TRUE(log.Has(items::kWindowFileUnreadable));
    // Looking for the inner file under the new path shows that the folder was moved with its
    // contents, not emptied or replaced.
    EXPECT_EQ(app_test::ReadFile(std::filesystem::path(log.arguments[0][2]) / "inside"), "kept");
}

// A real window (SDL's dummy display, 1024 x 768) opens at the remembered place and reports the
// place it stands at, also while in full screen.
TEST(SdlWindow, OpensAtTheRememberedPlaceAndReportsItsOwn) {
    // Must come before the video subsystem starts, because the driver is picked then. The override
    // priority also beats an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // The inner block ends the window's life before the video subsystem is shut down below;
        // the log is declared first so that it outlives the window.
        ItemLog log;
        platform::sdl::WindowOptions options;
        // Fits the dummy display: 30 + 360 = 390 of 1024 columns and 20 + 640 = 660 of 768 rows.
        options.remembered = WindowPlacement{30, 20, 360, 640, false};
        auto window = platform::sdl::Window::Open(options, {720, 1280}, log.log);
        ASSERT_TRUE(window);
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window->window(), &x, &y);
        SDL_GetWindowSize(window->window(), &w, &h);
        EXPECT_EQ(std::vector({x, y, w, h}), std::vector({30, 20, 360, 640}));
        EXPECT_EQ(window->placement(), options.remembered);

        SDL_SetWindowPosition(window->window(), 50, 60);
        SDL_SetWindowSize(window->window(), 300, 500);
        // Has to run before the switch to full screen, while SDL still reports the windowed place
        // 50, 60, 300 x 500.
        window->NotePlace();
        window->ToggleFullscreen();
        window->NotePlace();  // full screen: the place to come back to stays
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ(window->placement(), (WindowPlacement{50, 60, 300, 500, true}));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
