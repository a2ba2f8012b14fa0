// bunnytap-content: checks a content pack and prints one line per problem.
//   bunnytap-content check [--no-play] [DIR]     (DIR defaults to "content")
//   bunnytap-content --help
// With the desktop backend every picture and sound is also decoded. A pack that passes the checks
// is also played scene by scene on the headless backend, and every error line the game logs is a
// problem; --no-play leaves that out.
// Exit status: 0 clean (or the help), 1 problems found, 2 bad command line.

#include <iostream>
#include <string>
#include <string_view>

#include "tools/content_check/ContentCheck.h"
#include "tools/content_check/GameRunCheck.h"
#include "tools/content_check/GameTextMetrics.h"
#include "tools/content_check/MediaDecodeCheck.h"

namespace {

constexpr const char* kUsage = "usage: bunnytap-content check [--no-play] [DIR]\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage << "Checks the content pack in DIR (default: content); one line per problem.\n"
                  << "When the checks pass, each scene is also played headless and the game's error lines reported;\n"
                  << "--no-play leaves that out.\n";
        return 0;
    }
    const bool play = !(argc >= 3 && std::string_view(argv[2]) == "--no-play");
    const int dirArgument = play ? 2 : 3;
    if (argc < 2 || argc > dirArgument + 1 || std::string_view(argv[1]) != "check") {
        std::cerr << kUsage;
        return 2;
    }
    const char* dir = argc > dirArgument ? argv[dirArgument] : "content";
    std::string note;
    const auto metrics = content_check::OpenGameTextMetrics(note);
    if (!note.empty()) std::cerr << "text fit measured with fixed advances: " << note << '\n';
    auto problems = content_check::ContentCheck(dir, *metrics);
    if (const auto decoder = content_check::OpenMediaDecoder(note)) content_check::CheckMediaDecodes(dir, *decoder, problems);
    else std::cerr << "pictures checked by their headers only, sounds not decoded: " << note << '\n';
    if (play && problems.empty()) content_check::CheckGameRun(dir, problems);
    for (const auto& problem : problems) std::cout << content_check::FormatProblem(problem) << '\n';
    if (!problems.empty()) {
        std::cerr << problems.size() << " problem(s) in " << dir << '\n';
        return 1;
    }
    std::cout << dir << ": content is clean\n";
    return 0;
}
