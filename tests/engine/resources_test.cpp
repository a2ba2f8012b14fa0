/*
 * Checks what can be loaded from a content folder and what is refused, then two smaller engine
 * parts, the log and the event. The resource fixture writes a small tree into a scratch folder,
 * with a file outside the content root and a link leading out to it, and each test opens a TestApp
 * on that root. Tests that need more files or links mostly add them before the app is made. The
 * log is tested with several threads writing at once, the event by the order of its listeners.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/EngineLogItems.h"
#include "engine/Event.h"
#include "tests/support/BuildNeeds.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestApp.h"

namespace fs = std::filesystem;

namespace {

// The folders are made first because ofstream creates none. The temporary stream closes at the end
// of the statement, so the text is on disk when this returns.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

struct ResourcesTest : ::testing::Test {
    // base and root are derived from this, so it has to be declared first.
    testing_support::TempDirectory scratch;
    fs::path base = scratch.path();
    fs::path root = base / "content";
    void SetUp() override {
        // b is written before a, so a sorted result cannot come from the order of writing.
        Write(root / "TextAsset/Story/Main/b.json", "[2]");
        Write(root / "TextAsset/Story/Main/a.json", "[1]");
        Write(root / "TextAsset/Story/Main/c.txt", "[3]");
        Write(root / "TextAsset/Story/Main/ignored.png", "x");
        Write(base / "secret.json", "outside");
        // A folder link inside the root that leads to its parent, where secret.json lies.
        fs::create_directory_symlink(base, root / "escape");
    }
};

TEST_F(ResourcesTest, LoadsTextByPathAndFoldersInNameOrder) {
    testing_support::TestApp t(root);
    auto& resources = t.runtime().resources();
    // The path carries no extension: b.json is found for "b", and the asset's name has none
    // either.
    auto one = resources.LoadText("TextAsset/Story/Main/b");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->name, "b");
    EXPECT_EQ(one->text, "[2]");
    auto all = resources.LoadAllText("TextAsset/Story/Main");
    // Both .json and .txt count as text; the .png in the same folder is passed over.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].name, "a");
    EXPECT_EQ(all[1].name, "b");
    EXPECT_EQ(all[2].name, "c");
    EXPECT_TRUE(resources.LoadAllText("TextAsset/Nothing").empty());
}

TEST_F(ResourcesTest, NamesThatLeaveTheRootLoadNothing) {
    testing_support::TestApp t(root);
    auto& resources = t.runtime().resources();
    // Leads out by climbing, by an absolute path and through the folder link. "secret" is given
    // without its extension, as the loader expects, so a path that was followed would really find
    // the file.
    for (std::string path : std::vector<std::string>{"../secret", "TextAsset/../../secret", (base / "secret").string(), "escape/secret",
                             "/etc/passwd", ""}) {
        EXPECT_FALSE(resources.LoadText(path)) << path;
        EXPECT_TRUE(resources.LoadAllText(path).empty()) << path;
    }
    EXPECT_TRUE(resources.LoadAllText("escape").empty());
    // A file's link is followed: one out of the root is neither found nor listed, one inside is.
    fs::create_symlink(base / "secret.json", root / "TextAsset/Story/Main/out.json");
    fs::create_symlink(root / "TextAsset/Story/Main/a.json", root / "TextAsset/Story/Main/in.json");
    EXPECT_FALSE(resources.LoadText("TextAsset/Story/Main/out"));
    EXPECT_TRUE(resources.LoadText("TextAsset/Story/Main/in"));
    std::vector<std::string> listed;
    for (const auto& asset : resources.LoadAllText("TextAsset/Story/Main")) listed.push_back(asset.name);
    // The inner link is listed under its own name, not that of its target a.json.
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "b", "c", "in"}));
}

// Links a folder already held when first looked in are still followed: one out of the root is
// passed over for the next extension, one inside is found.
TEST_F(ResourcesTest, LinksAFolderHeldFromTheStartAreCheckedWhereTheyLead) {
    Write(root / "TextAsset/Links/x.txt", "plain");
    // x exists twice: as .json leading out of the root and as a plain .txt, so getting "plain"
    // proves the fall-through.
    fs::create_symlink(base / "secret.json", root / "TextAsset/Links/x.json");
    fs::create_symlink(root / "TextAsset/Links/x.txt", root / "TextAsset/Links/y.json");
    testing_support::TestApp t(root);
    auto& resources = t.runtime().resources();
    auto x = resources.LoadText("TextAsset/Links/x");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->text, "plain");
    auto y = resources.LoadText("TextAsset/Links/y");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->text, "plain");
}

// The header of a PNG of that size: all the headless backend reads of a picture.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is passed because the text begins with zero bytes: built from the pointer alone,
    // the string would end at the first of them.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    // Most significant byte first, as PNG stores numbers: 720 is 0x2D0 and becomes 00 00 02 D0.
    for (uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

TEST_F(ResourcesTest, PicturesThatDoNotDecodeOrAreTooLargeAreRefusedWithTheirReason) {
    Write(root / "Image/Picture/huge.png", PngHeader(20000, 20000));
    Write(root / "Image/Picture/text.png", "hello");
    Write(root / "Image/Picture/fine.png", PngHeader(720, 1280));
    testing_support::TestApp t(root);
    auto& resources = t.runtime().resources();
    EXPECT_TRUE(resources.LoadSprite("Image/Picture/fine"));
    EXPECT_FALSE(resources.LoadSprite("Image/Picture/huge"));
    EXPECT_FALSE(resources.LoadSprite("Image/Picture/text"));
    // The log items name the resolved path, so links on the way to the scratch folder must be
    // resolved here as well.
    const std::string folder = fs::weakly_canonical(root / "Image/Picture").string();
    // The last number is the limit for a side: 20000 is over 4096, while 720 by 1280 passes.
    EXPECT_TRUE(t.app.HasLogItem(engine::log_items::kPictureTooLarge, folder + "/huge.png", 20000, 20000, 4096));
    EXPECT_TRUE(t.app.HasLogItem(engine::log_items::kPictureUnreadable, folder + "/text.png", "not a PNG picture"));
}

TEST(LogTest, HandlersSeeEveryLineFromManyThreads) {
    BUNNYTAP_NEEDS(threads);
    engine::Log log;
    std::vector<std::string> lines;
    // The handler takes no lock of its own, so this relies on the log calling handlers one at a
    // time.
    log.AddHandler([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&log, w] {
            for (int i = 0; i < 500; ++i) log.Debug(std::to_string(w));
        });
    // All writers must be done before lines is read.
    for (auto& writer : writers) writer.join();
    // 4 threads with 500 lines each.
    EXPECT_EQ(lines.size(), 2000u);
}

TEST(EventTest, RemoveAllListenersKeepsSceneListenersAndOrderIsSceneFirst) {
    engine::Event event;
    std::string calls;
    event.AddListener([&] { calls += "r1"; });
    // Added second but called first; the other two keep the order in which they were added.
    event.AddSceneListener([&] { calls += "s1"; });
    event.AddListener([&] { calls += "r2"; });
    event.Invoke();
    EXPECT_EQ(calls, "s1r1r2");
    event.RemoveAllListeners();
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, "s1");
}

}  // namespace
