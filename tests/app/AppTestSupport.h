// Shared by the program's tests: a scratch folder, small fixture files and running the program.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tests/support/TempDirectory.h"
#include <vector>

namespace app_test {

using testing_support::TempDirectory;

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ProgramResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a program directly (no shell) with its output captured in files of the scratch folder;
// with fileSizeLimit, no file it writes may grow beyond that many bytes (prlimit --fsize).
inline ProgramResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                const TempDirectory& scratch, rlim_t fileSizeLimit = RLIM_INFINITY) {
    const std::string out = (scratch / "stdout.txt").string();
    const std::string err = (scratch / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ProgramResult result;
    const rlimit limit{fileSizeLimit, fileSizeLimit};
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Set around the spawn, which the child inherits; nothing of ours writes in between.
    if (fileSizeLimit != RLIM_INFINITY) setrlimit(RLIMIT_FSIZE, &limit);
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    if (fileSizeLimit != RLIM_INFINITY) setrlimit(RLIMIT_FSIZE, &before);
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

}  // namespace app_test
