// bunnytap: the command line, then the game in a window, offscreen or headless.
#include <csignal>
#include <iostream>

#include "app/GameRun.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    // A file that may grow no further (prlimit --fsize) fails the write with EFBIG, which the
    // store reports and the game shows, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitStatus;
    return app::Run(*parsed.options);
}
