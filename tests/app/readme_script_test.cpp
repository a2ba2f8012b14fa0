#include <gtest/gtest.h>

#include "tests/app/AppTestSupport.h"

namespace {

const std::filesystem::path kSource = BUNNYTAP_SOURCE_DIR;

// The README's example script, from its first line to the end of its block.
std::string ReadmeExample() {
    const std::string readme = app_test::ReadFile(kSource / "README.md");
    const std::string opening = "```\n# a new game up to the prologue";
    const size_t start = readme.find(opening);
    if (start == std::string::npos) return {};
    const size_t body = start + 4;
    return readme.substr(body, readme.find("```", body) - body);
}

TEST(ReadmeExample, PlaysFromTheSplashToThePrologueOnTheShippedContent) {
    const std::string script = ReadmeExample();
    ASSERT_FALSE(script.empty()) << "README.md no longer has the example script";
    app_test::TempDirectory scratch;
    app_test::WriteFile(scratch / "game.txt", script);
    auto result = app_test::RunProgram(BUNNYTAP_EXECUTABLE,
                                       {"--headless", "--content", (kSource / "content").string(), "--data",
                                        (scratch / "data").string(), "--script", (scratch / "game.txt").string()},
                                       scratch);
    EXPECT_EQ(result.status, 0) << result.err;
    // The names as typed, in the record's escapes, with the first status of a named game.
    EXPECT_NE(result.out.find(R"(\"PlayerName\":\"\\u5C0F\\u660E\")"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(R"(\"FirstStatus\":1)"), std::string::npos) << result.out;
}

}  // namespace
