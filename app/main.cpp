// bunnytap: the command line, then the game in a window, offscreen or headless.
#include <iostream>

#include "app/GameRun.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitStatus;
    return app::Run(*parsed.options);
}
