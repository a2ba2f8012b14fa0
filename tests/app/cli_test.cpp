// The program from the outside: its command line, its exit statuses, its log file and its
// scripted runs, headless and offscreen.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "platform/prefs/DataFolderLock.h"

namespace {

using app_test::RunProgram;

const std::filesystem::path kProgram = BUNNYTAP_EXECUTABLE;

// Each test gets a new fixture and so a new scratch folder, but the runs within one test share it:
// what the first run stores or logs is there for the second.
class Program : public testing::Test {
protected:
    // Runs bunnytap on an empty content folder with its own data folder.
    app_test::ProgramResult Run(std::vector<std::string> arguments) {
        std::filesystem::create_directories(scratch_ / "content");
        // The folders go in front of the test's own arguments, so a case that passes --data
        // itself, such as the one with an empty folder name, has its value read after this one.
        arguments.insert(arguments.begin(), {"--content", (scratch_ / "content").string(), "--data", (scratch_ / "data").string()});
        return RunProgram(kProgram, arguments, scratch_);
    }
    std::string Script(const std::string& text) {
        // Each call overwrites the same game.txt, so a test has one script at a time. The fixed
        // name is also what the expected messages quote, as in game.txt:3.
        app_test::WriteFile(scratch_ / "game.txt", text);
        return (scratch_ / "game.txt").string();
    }

    app_test::TempDirectory scratch_;
};

struct BadArguments {
    std::vector<std::string> arguments;
    // A part of the expected error text, searched for in standard error.
    const char* message;
};

TEST_F(Program, RejectsABadCommandLineWithTheUsageAndStatus2) {
    // The number cases sit at the edges of what is accepted: frames count from 1, so 0 fails, and
    // 2147483648 is one more than the largest 32-bit int. 9223372036854775807 is the largest
    // 64-bit value, which must be refused too and not wrapped or cut down to a usable frame. 0x10
    // shows that hexadecimal is not read as a number.
    const BadArguments cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"extra"}, "extra"},
        {{"--window", "720by1280"}, "expected WxH"},
        {{"--window", "0x10"}, "expected WxH"},
        {{"--screenshot", "shot.png"}, "expected FILE@FRAME"},
        {{"--screenshot", "shot.png@0"}, "expected FILE@FRAME"},
        {{"--screenshot", "shot.png@9223372036854775807"}, "expected FILE@FRAME"},
        {{"--screenshot", "shot.png@2147483648"}, "expected FILE@FRAME"},
        {{"--font", "noto.ttc:x"}, "expected FILE or FILE:INDEX"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "2147483648"}, "expected a whole number of frames from 1 to 2147483647"},
        {{"--frames", "0x10"}, "expected a whole number of frames"},
        {{"--data", ""}, "expected a folder"},
        {{"--headless", "--frames", "1", "--scene", ""}, "expected a scene name"},
        {{"--headless"}, "--headless needs --script FILE or --frames N"},
        {{"--offscreen"}, "--offscreen needs"},
        {{"--headless", "--offscreen", "--frames", "1"}, "excludes"},
        {{"--headless", "--frames", "1", "--screenshot", "a.png@1"}, "--headless draws nothing"},
        {{"--script", "missing.txt", "--headless"}, "missing.txt"},
        {{"--headless", "--frames", "1", "--scene", "Nowhere"}, "there is no scene \"Nowhere\""},
    };
    for (const auto& c : cases) {
        // Run takes its arguments by value and inserts the folders into its own copy, so
        // c.arguments[0] below is still the option under test.
        auto result = Run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments[0];
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Usage: bunnytap"), std::string::npos) << c.arguments[0];
    }
}

TEST_F(Program, PrintsItsHelp) {
    // Help that was asked for goes to standard output with status 0, whereas the usage after a
    // mistake goes to standard error with status 2.
    auto result = Run({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char* option : {"--content", "--data", "--window", "--fullscreen", "--offscreen", "--headless", "--scene",
                               "--screenshot", "--script", "--frames", "--font"})
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
}

TEST_F(Program, ABadScriptLineStopsBeforeAnyFrameWithItsLineNumber) {
    auto result = Run({"--headless", "--script", Script("frames 1\n\nfly away\n")});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("game.txt:3: unknown step \"fly\""), std::string::npos) << result.err;
}

TEST_F(Program, EmptyAndCommentOnlyScriptsRunAndAByteOrderMarkIsNoStep) {
    // The last literal is split after the byte order mark because a hex escape takes as many hex
    // digits as follow: joined up, the f of frames would become part of \xBF.
    for (const std::string text : {"", "# nothing to do\n", "\xEF\xBB\xBF" "frames 1\n"}) {
        auto result = Run({"--headless", "--script", Script(text)});
        EXPECT_EQ(result.status, 0) << text << result.err;
    }
}

TEST_F(Program, AFontFileWhoseNameHoldsAColonIsThatFile) {
    // The text after the colon is 1.ttf, not a whole number, so it must not be split off as a font
    // index. The file is no real font, yet the run still ends with 0; the full name in standard
    // error shows which file was tried.
    app_test::WriteFile(scratch_ / "font:1.ttf", "not really a font");
    auto result = Run({"--offscreen", "--frames", "1", "--font", (scratch_ / "font:1.ttf").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("font:1.ttf"), std::string::npos) << "the file itself is tried: " << result.err;
}

TEST_F(Program, ASecondGameOnTheSameDataFolderSaysSoAndExits1) {
    std::filesystem::create_directories(scratch_ / "data");
    app_test::WriteFile(scratch_ / "data" / "bunnytap.log", "the running game's log\n");
    std::string problem;
    // The test itself plays the first game: it holds the lock until the end of the test, so the
    // program started below finds the folder taken.
    const auto running = platform::prefs::DataFolderLock::Take(scratch_ / "data", problem);
    ASSERT_TRUE(running) << problem;
    auto result = Run({"--headless", "--frames", "1"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("the game is already running with the data folder \"" + (scratch_ / "data").string()),
              std::string::npos)
        << result.err;
    // The refused game must leave the log as it was, neither emptied nor added to, since it
    // belongs to the game that holds the lock.
    EXPECT_EQ(app_test::ReadFile(scratch_ / "data" / "bunnytap.log"), "the running game's log\n");
}

TEST_F(Program, WritesThatFailOnAFileSizeLimitEndTheRunWithStatus1AndTheirCount) {
    // This run has no size limit, so that the limited run below meets an existing store and fails
    // on its later writes, not on creating the file.
    ASSERT_EQ(Run({"--headless", "--frames", "1"}).status, 0);  // the store exists
    std::string taps = "frames 30\n";
    for (int tap = 0; tap < 10; ++tap) taps += "tap 360 900\n";
    const std::string script = Script(taps);
    std::filesystem::create_directories(scratch_ / "content");
    // Calls RunProgram directly because the fixture's Run has no parameter for the size limit.
    auto result = RunProgram(kProgram,
                             {"--content", (scratch_ / "content").string(), "--data", (scratch_ / "data").string(),
                              "--headless", "--scene", "Main", "--script", script},
                             scratch_, 32768);  // room for the store, not for its log to grow
    // RunProgram reports death by a signal as 128 plus its number, and SIGXFSZ is 25 on Linux,
    // hence 153. Status 1 shows that the program outlived the failed write and reported it itself.
    EXPECT_EQ(result.status, 1) << "153: killed by SIGXFSZ\n" << result.err;
    EXPECT_NE(result.err.find("cannot write \"PlayerData\""), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(" writes to the preference store failed; the first: "), std::string::npos)
        << result.err;
}

TEST_F(Program, AFolderWhereThePreviousLogGoesIsLeftAloneAndTheLogKept) {
    app_test::WriteFile(scratch_ / "data" / "bunnytap.log", "the last run's log\n");
    // WriteFile creates the parent folders, so this line makes bunnytap.previous.log a folder with
    // a file in it, and the old log cannot be moved to that name.
    app_test::WriteFile(scratch_ / "data" / "bunnytap.previous.log" / "notes.txt", "a player's notes\n");
    auto result = Run({"--headless", "--frames", "1"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(app_test::ReadFile(scratch_ / "data" / "bunnytap.previous.log" / "notes.txt"), "a player's notes\n");
    EXPECT_NE(result.err.find("cannot keep the previous log as \"" + (scratch_ / "data" / "bunnytap.previous.log").string()),
              std::string::npos)
        << result.err;
    // rfind with position 0 can match only at the very start, so this asks whether the log still
    // begins with the old line; new lines may follow it.
    EXPECT_EQ(app_test::ReadFile(scratch_ / "data" / "bunnytap.log").rfind("the last run's log\n", 0), 0u)
        << "the last run's log is appended to, not lost";
}

TEST_F(Program, AWaitThatTimesOutExitsWithStatus1) {
    auto result = Run({"--headless", "--script", Script("wait-scene Nowhere 5\n")});
    // The script is well formed and fails only while it runs, so the status is 1, not the 2 of a
    // script that cannot be read.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("game.txt:1: scene \"Nowhere\" did not start within 5 frames"), std::string::npos) << result.err;
}

TEST_F(Program, WritesItsLinesToTheLogFileInTheDataFolderAndDumpsTheStore) {
    auto result = Run({"--headless", "--scene", "Logo", "--script", Script("frames 2\ndump-store\n")});
    EXPECT_EQ(result.status, 0) << result.err;
    // The title's players have stored their sound and music switches.
    EXPECT_EQ(result.out, "{\"BGM_Stuats\":0,\"SE_Stuats\":0}\n");
    std::string log = app_test::ReadFile(scratch_ / "data" / "bunnytap.log");
    EXPECT_FALSE(log.empty());
    // Every line on standard error is in the file too.
    std::istringstream err(result.err);
    // Looks each line up anywhere in the file, so the log may hold more lines than standard error
    // did.
    for (std::string line; std::getline(err, line);) EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(Program, TheSameScriptRunsOffscreenAndSavesItsScreenshot) {
    std::string script = Script("frames 3\nscreenshot " + (scratch_ / "shot.png").string() + "\ndump-ui\n");
    // Both runs use one script and one data folder, headless first. Their standard output must
    // match, so the screenshot step may not add anything to it in either mode.
    auto headless = Run({"--headless", "--script", script});
    auto offscreen = Run({"--offscreen", "--script", script});
    EXPECT_EQ(headless.status, 0) << headless.err;
    EXPECT_EQ(offscreen.status, 0) << offscreen.err;
    EXPECT_EQ(offscreen.out, headless.out);
    EXPECT_TRUE(std::filesystem::exists(scratch_ / "shot.png"));
}

TEST_F(Program, AScreenshotPastTheLastFrameIsAFailure) {
    // Both ways of ending a run are covered, a frame count of 3 and a script of 2 frames, and each
    // ends before frame 10. The run then fails instead of quietly leaving out the picture.
    const std::vector<std::string> cases[] = {
        {"--offscreen", "--frames", "3", "--screenshot", (scratch_ / "late.png").string() + "@10"},
        {"--offscreen", "--script", Script("frames 2\n"), "--screenshot", (scratch_ / "late.png").string() + "@10"},
    };
    for (const auto& arguments : cases) {
        auto result = Run(arguments);
        EXPECT_EQ(result.status, 1) << arguments[1];
        EXPECT_NE(result.err.find("late.png@10 was not taken"), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(scratch_ / "late.png"));
    }
}

TEST_F(Program, TheWindowWithoutADisplayIsAFailure) {
    // RunProgram hands this process's environment to the child, so unsetting the variables here is
    // enough to leave the game without a display.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    auto result = Run({"--frames", "3"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("No display to open the game window on"), std::string::npos) << result.err;
}

}  // namespace
