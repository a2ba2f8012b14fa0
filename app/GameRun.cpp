/*
 * Takes the parsed options to an exit status. Export and import go straight to the save commands.
 * Play checks the content folder, the script and the data path, then takes the folder's lock,
 * opens the log file and opens the store, in that order, and passes what the run needs on in a
 * GameRun. The headless and desktop runs both start the game through StartGame and play a script,
 * if there is one, through PlayScript.
 */
#include "app/GameRun.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/SaveCommands.h"
#include "app/script/ExitStatus.h"
#include "app/script/HeadlessTarget.h"
#include "app/script/ScriptRunner.h"
#include "game/GameApp.h"
#include "platform/prefs/DataFolderLock.h"
#include "game/saves/SaveFile.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SaveFolder.h"

namespace app {

namespace {

std::optional<std::vector<script::Step>> ReadScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    // An empty file is an empty script: streaming it in sets failbit, so the file is checked instead.
    if (!in || (in.peek() != std::ifstream::traits_type::eof() && !(text << in.rdbuf()))) {
        std::cerr << "bunnytap: cannot read the script \"" << file.string() << "\"\n";
        return std::nullopt;
    }
    script::ParsedScript parsed = script::ParseScript(text.str());
    if (parsed.error) {
        std::cerr << "bunnytap: " << file.string() << ":" << parsed.error->line << ": " << parsed.error->message << "\n";
        return std::nullopt;
    }
    // A member is not moved out on return by itself; without the move the steps would be copied.
    return std::move(parsed.steps);
}

}  // namespace

int Run(const Options& options) {
    if (options.command != Command::Play) {
        std::filesystem::path data = options.data.empty() ? platform::prefs::DefaultPrefsDirectory() : options.data;
        if (data.empty()) {
            std::cerr << "bunnytap: no data folder is known (HOME is not set); pass --data DIR\n";
            return kExitUsage;
        }
        // Export takes no lock, so it works beside a running game; import takes the lock itself.
        return options.command == Command::Export ? ExportSave(data, options.saveFile, std::cout, std::cerr)
                                                  : ImportSave(data, options.saveFile, std::cout, std::cerr);
    }
    // The parser checks only a folder that was given, so the default "content" is first checked
    // here.
    if (!std::filesystem::is_directory(options.content)) {
        std::cerr << "bunnytap: --content: no content folder at \"" << options.content.string() << "\"\n\n" << HelpText();
        return kExitUsage;
    }
    std::optional<std::vector<script::Step>> steps;
    // An empty script still sets steps, to no steps at all, so it counts as a script run.
    if (!options.script.empty() && !(steps = ReadScript(options.script))) return kExitUsage;

    std::filesystem::path data = options.data.empty() ? platform::prefs::DefaultPrefsDirectory() : options.data;
    if (data.empty()) {
        std::cerr << "bunnytap: no data folder is known (HOME is not set); pass --data DIR\n";
        return kExitUsage;
    }
    // Declared before the log, and so destroyed after it: the log's handler points at the sinks.
    LogSinks sinks;
    engine::Log log;
    sinks.Attach(log);
    std::error_code error;
    std::filesystem::create_directories(data, error);
    if (error) {
        log.Error("Cannot create the data folder \"" + data.string() + "\": " + error.message());
        return kExitFailure;
    }
    // Before the log file: a second game must not rotate the running one's log either.
    std::string lockProblem;
    const auto lock = platform::prefs::DataFolderLock::Take(data, lockProblem);
    if (!lock) {
        log.Error(lockProblem);
        return kExitFailure;
    }
    // Not fatal: the game runs on with standard error alone, or with the old log continued.
    if (const std::string problem = sinks.OpenFile(data); !problem.empty()) log.Error(problem);
    auto prefs = platform::prefs::SqlitePrefs::Open(platform::prefs::PrefsFileIn(data), log);
    if (!prefs) return kExitFailure;
    platform::prefs::SaveFolder saveFolder(data, game::IsExportFileName);
    GameRun run{options, steps ? &*steps : nullptr, *prefs, log, sinks, data, &saveFolder};
    const int status = options.headless ? RunHeadless(run) : RunDesktop(run);
    // Failed writes turn success into failure, but a status that already tells of another failure
    // is kept.
    if (const int failed = prefs->WriteFailureCount(); failed > 0) {
        std::cerr << "bunnytap: " << failed << " writes to the preference store failed; the first: "
                  << prefs->FirstWriteFailure() << "\n";
        return status == kExitOk ? kExitFailure : status;
    }
    return status;
}

bool StartGame(const GameRun& run, engine::Runtime& runtime) {
    // Attached before the game starts, so lines logged while the scene is staged reach the sinks
    // too.
    run.sinks.Attach(runtime.log());
    runtime.SetSaveFiles(run.saveFiles);
    if (game::StartGame(runtime, run.options.scene, run.options.console)) return true;
    std::cerr << "bunnytap: --scene: there is no scene \"" << run.options.scene << "\"\n\n" << HelpText();
    return false;
}

// Needs run.steps to be set. The store is passed as a function, so each call reads its entries
// afresh.
int PlayScript(const GameRun& run, script::Target& target) {
    script::ScriptRunner runner(target, [&run] { return run.prefs.Entries(); }, std::cout, std::cerr);
    script::RunOutcome outcome = runner.Run(*run.steps);
    if (outcome.exitStatus != kExitOk)
        std::cerr << "bunnytap: " << run.options.script.string() << ":" << outcome.line << ": " << outcome.message << "\n";
    return outcome.exitStatus;
}

int RunHeadless(const GameRun& run) {
    platform::headless::HeadlessApp app(run.options.content, run.prefs);
    if (!StartGame(run, app.runtime())) return kExitUsage;
    if (run.steps) {
        script::HeadlessTarget target(app);
        return PlayScript(run, target);
    }
    // The cast fits: --frames stops at 2147483647, and without a script the option check asks for
    // at least 1.
    app.RunFrames(static_cast<int>(run.options.frames));
    return kExitOk;
}

#ifndef BUNNYTAP_HAS_SDL
int RunDesktop(const GameRun&) {
    std::cerr << "bunnytap: this build has no window (it was built without SDL); use --headless\n";
    return kExitUsage;
}
#endif

}  // namespace app
