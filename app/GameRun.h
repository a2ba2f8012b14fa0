// One run of the program after the command line: what every mode shares (the store, the log,
// the script) and the steps each mode takes with them.
#pragma once

#include <filesystem>
#include <vector>

#include "app/LogSinks.h"
#include "app/Options.h"
#include "app/script/Script.h"
#include "app/script/ScriptTarget.h"
#include "engine/Runtime.h"
#include "platform/prefs/SqlitePrefs.h"

namespace app {

struct GameRun {
    const Options& options;
    const std::vector<script::Step>* steps;  // nullptr without --script
    platform::prefs::SqlitePrefs& prefs;
    engine::Log& log;  // the program's own lines (store, backend); the runtime has its own
    LogSinks& sinks;
    std::filesystem::path dataFolder;
    engine::ISaveFiles* saveFiles;  // the data folder's save files
};

// Everything from the command line to the exit status.
int Run(const Options& options);

// Registers the scenes and stages the start scene; false, after saying why, for an unknown scene.
bool StartGame(const GameRun& run, engine::Runtime& runtime);
// Plays the script against the target; the exit status.
int PlayScript(const GameRun& run, script::Target& target);

int RunHeadless(const GameRun& run);
int RunDesktop(const GameRun& run);

}  // namespace app
