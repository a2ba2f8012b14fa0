// bunnytap-content: checks a content pack and prints one line per problem.
//   bunnytap-content check [DIR]     (DIR defaults to "content")
// Exit status: 0 clean, 1 problems found, 2 bad command line.

#include <iostream>
#include <string>
#include <string_view>

#include "tools/content_check/ContentCheck.h"
#include "tools/content_check/GameTextMetrics.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::string_view(argv[1]) != "check") {
        std::cerr << "usage: bunnytap-content check [DIR]\n";
        return 2;
    }
    const char* dir = argc == 3 ? argv[2] : "content";
    std::string note;
    const auto metrics = content_check::OpenGameTextMetrics(note);
    if (!note.empty()) std::cerr << "text fit measured with fixed advances: " << note << '\n';
    const auto problems = content_check::ContentCheck(dir, *metrics);
    for (const auto& problem : problems) std::cout << content_check::FormatProblem(problem) << '\n';
    if (!problems.empty()) {
        std::cerr << problems.size() << " problem(s) in " << dir << '\n';
        return 1;
    }
    std::cout << dir << ": content is clean\n";
    return 0;
}
