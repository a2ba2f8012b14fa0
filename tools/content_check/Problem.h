// One fault found in a content pack, and its one-line form.
#pragma once

#include <string>
#include <vector>

namespace content_check {

struct Problem {
    std::string file;     // relative to the content root, with extension
    std::string entry;    // the place in the file ("line 3", "LocalDataManager.XP_Arr[1]"); empty for the whole file
    std::string message;  // what is wrong

    bool operator==(const Problem&) const = default;
};

using Problems = std::vector<Problem>;

// "file: entry: message", or "file: message" for a fault of the whole file.
inline std::string FormatProblem(const Problem& problem) {
    std::string line = problem.file + ": ";
    if (!problem.entry.empty()) line += problem.entry + ": ";
    return line + problem.message;
}

}  // namespace content_check
