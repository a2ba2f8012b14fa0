// Start-up to the first full frame (the fourth: the scene is built after the persistent root
// loads), side by side with its floor: each round runs the floor
// program and then the game offscreen for four frames of each measured scene, as whole processes,
// so loading the program and its libraries counts too. Rounds are interleaved so that a busy
// machine slows every side alike; the table gives the minimum and the median of each, in wall
// time and in CPU time (every thread of the process).
// Usage: bunnytap_startup_bench [ROUNDS] [SCENE...] (default: 15 rounds of the story scene).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDirectory.h"

extern char** environ;

namespace {

struct Side {
    std::string name;
    std::vector<std::string> command;
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;  // user and system, every thread
};

struct Run {
    double wall = -1;  // negative when it did not end well
    double cpu = 0;
};

double Milliseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

// Wall and CPU time of one run.
Run RunOnce(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    bool ran = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0 &&
               wait4(child, &status, 0, &usage) == child;
    auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&quiet);
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime)};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string source = BUNNYTAP_SOURCE_DIR;
    const std::string content = source + "/content";
    // Data folders of this run's own: two runs at once would find the game already running there.
    const testing_support::TempDirectory data;
    auto game = [&](const std::string& scene) {
        return std::vector<std::string>{BUNNYTAP_GAME, "--content", content, "--data", (data / scene).string(),
                                        "--offscreen", "--scene", scene, "--frames", "4"};
    };
    std::vector<Side> sides{{"floor (bare SDL)",
                             {BUNNYTAP_STARTUP_FLOOR, content + "/Image/Picture/friend_room.png", (data / "floor").string()},
                             {},
                             {}}};
    for (int i = 2; i < argc; ++i) sides.push_back({std::string(argv[i]) + " scene", game(argv[i]), {}, {}});
    if (sides.size() == 1) sides.push_back({"Story scene", game("Story"), {}, {}});
    for (int round = 0; round < rounds; ++round)
        for (Side& side : sides) {
            Run run = RunOnce(side.command);
            if (run.wall < 0) {
                std::fprintf(stderr, "%s did not run: %s\n", side.name.c_str(), side.command[0].c_str());
                return 1;
            }
            side.milliseconds.push_back(run.wall);
            side.cpuMilliseconds.push_back(run.cpu);
        }
    double floorWall = Median(sides[0].milliseconds);
    double floorCpu = Median(sides[0].cpuMilliseconds);
    std::printf("start-up to the first frame, %d rounds\n", rounds);
    std::printf("| %-18s | %11s | %14s | %7s | %10s | %14s | %6s |\n", "", "wall min ms", "wall median ms", "x floor",
                "cpu min ms", "cpu median ms", "x floor");
    for (const Side& side : sides)
        std::printf("| %-18s | %11.1f | %14.1f | %7.2f | %10.1f | %14.1f | %6.2f |\n", side.name.c_str(),
                    *std::min_element(side.milliseconds.begin(), side.milliseconds.end()), Median(side.milliseconds),
                    Median(side.milliseconds) / floorWall,
                    *std::min_element(side.cpuMilliseconds.begin(), side.cpuMilliseconds.end()),
                    Median(side.cpuMilliseconds), Median(side.cpuMilliseconds) / floorCpu);
    return 0;
}
