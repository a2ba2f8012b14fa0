/*
 * Runs the two save commands on a data folder's store; each returns kExitOk or kExitFailure.
 * Export reads a snapshot of the store, turns it into save text and writes that to the file.
 * Import goes the other way and touches the folder late: it reads and checks the whole file, takes
 * the folder's lock, writes a copy of the current store beside it, and only then replaces the
 * entries.
 */
#include "app/SaveCommands.h"

#include <ostream>

#include "app/script/ExitStatus.h"
#include "game/saves/SaveFile.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/PrefsSnapshot.h"
#include "platform/prefs/SaveFolder.h"
#include "platform/prefs/SqlitePrefs.h"

namespace app {

namespace {

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

void ReportLeftOut(const std::vector<std::string>& keys, const char* why, std::ostream& err) {
    for (const auto& key : keys) err << "bunnytap: export: key \"" << key << "\" left out: " << why << "\n";
}

}  // namespace

int ExportSave(const std::filesystem::path& dataFolder, const std::filesystem::path& file, std::ostream& out,
               std::ostream& err) {
    std::error_code error;
    // A file that does not exist yet is no folder and passes; with the error code the test does
    // not throw.
    if (std::filesystem::is_directory(file, error)) {
        err << "bunnytap: export: " << Quoted(file) << " is a folder; name the save file to write\n";
        return kExitFailure;
    }
    const platform::prefs::PrefsSnapshot snapshot = platform::prefs::ReadPrefsSnapshot(platform::prefs::PrefsFileIn(dataFolder));
    if (!snapshot.entries) {
        err << "bunnytap: export: " << snapshot.error << "\n";
        return kExitFailure;
    }
    const game::WrittenSave save = game::WriteSaveFile(*snapshot.entries, game::SaveClock::now());
    // Keys left out are reported but do not fail the export.
    ReportLeftOut(snapshot.leftOut, "it holds neither an integer nor text", err);
    ReportLeftOut(save.leftOut, "its text is not UTF-8", err);
    std::string problem;
    if (!platform::prefs::WriteFileAtomically(file, save.text, problem)) {
        err << "bunnytap: export: " << problem << "\n";
        return kExitFailure;
    }
    // Keys that WriteSaveFile left out are still among the entries, so 12 entries with 2 of them
    // not UTF-8 count as 10.
    out << "Exported " << snapshot.entries->size() - save.leftOut.size() << " keys of " << Quoted(dataFolder)
        << " to " << Quoted(file) << "\n";
    return kExitOk;
}

int ImportSave(const std::filesystem::path& dataFolder, const std::filesystem::path& file, std::ostream& out,
               std::ostream& err) {
    const std::string refused = "; the saved game was not changed\n";
    const engine::ChosenSaveFile chosen = platform::prefs::ReadSaveFileText(file);
    if (!chosen.error.empty()) {
        err << "bunnytap: import: " << chosen.error << refused;
        return kExitFailure;
    }
    // Checked before the folder is created or locked, so a bad file leaves nothing behind.
    const game::ReadSave save = game::ReadSaveFile(chosen.text);
    if (!save.entries) {
        err << "bunnytap: import: " << Quoted(file) << ": " << save.error << refused;
        return kExitFailure;
    }
    for (const auto& key : save.unknownKeys)
        err << "bunnytap: import: " << Quoted(file) << ": key \"" << key
            << "\" is not one this version of the game reads; it is kept\n";

    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        err << "bunnytap: import: cannot create the data folder " << Quoted(dataFolder) << ": " << error.message() << "\n";
        return kExitFailure;
    }
    std::string problem;
    // Held to the end of the import, through the copy and the replacement, so that no game starts
    // on the folder in between.
    const auto lock = platform::prefs::DataFolderLock::Take(dataFolder, problem);
    if (!lock) {
        err << "bunnytap: import: " << problem << "; close the game and import again" << refused;
        return kExitFailure;
    }
    engine::Log log;
    // Goes in before Open, so that lines logged while the store opens reach err.
    log.AddHandler([&err](engine::LogLevel, const std::string& line) { err << "bunnytap: " << line << "\n"; });
    auto prefs = platform::prefs::SqlitePrefs::Open(platform::prefs::PrefsFileIn(dataFolder), log);
    if (!prefs) return kExitFailure;

    // One time for both the copy's name and its contents.
    const auto now = game::SaveClock::now();
    const std::filesystem::path before = dataFolder / game::BeforeImportFileName(now);
    // This copy is the way back from an import, so without it the store is not replaced.
    if (!platform::prefs::WriteFileAtomically(before, game::WriteSaveFile(prefs->Entries(), now).text, problem)) {
        err << "bunnytap: import: cannot keep the saved game before replacing it: " << problem << refused;
        return kExitFailure;
    }
    if (!game::ReplaceStore(*prefs, *save.entries)) {
        err << "bunnytap: import: the store could not be replaced (" << prefs->FirstWriteFailure() << ")" << refused;
        return kExitFailure;
    }
    out << "Imported " << save.entries->size() << " keys from " << Quoted(file) << " into " << Quoted(dataFolder)
        << "; the saved game before it is kept as " << Quoted(before) << "\n";
    return kExitOk;
}

}  // namespace app
